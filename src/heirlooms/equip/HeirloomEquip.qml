import QtQuick
import QtQuick.Layouts

View {
    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Section {
            color: Qt.tint(Theme.card, Theme.alpha(Theme.goldLight, Math.sin(Math.PI * panel.ani.value)))

            Rows { part: panel.grooves; columns: 3 }
            Paragraph { key: "tx_heirloom_equipTip"; size: Theme.textSmall; ink: Theme.muted }
        }
        Slot { Layout.fillWidth: true; Layout.fillHeight: true; part: panel.collection }
    }
}
