import QtQuick
import QtQuick.Layouts

View {
    id: view

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Section {
            color: Qt.tint(Theme.card, Theme.alpha(Theme.goldLight, Math.sin(Math.PI * view.panel.ani.value)))

            Rows { part: view.panel.grooves; columns: 3 }
            Paragraph { key: "tx_heirloom_equipTip"; size: Theme.textSmall; ink: Theme.muted }
        }
        Slot { Layout.fillWidth: true; Layout.fillHeight: true; part: view.panel.collection }
    }
}
