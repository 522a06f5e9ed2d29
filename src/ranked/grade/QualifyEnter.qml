import QtQuick
import QtQuick.Layouts

GameScreen {
    titleKey: "tx_ranked_title"
    spacing: 16

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.gap

        Picture { part: panel.imgSeasonLogo }
        Label { part: panel.txSeason; size: Theme.textTitle }
    }
    Plaque {
        Layout.fillWidth: true
        implicitHeight: 364
        color: Theme.goldDark

        Picture { anchors.fill: parent; anchors.margins: 8; part: panel.imgSeasonDecor; cover: true }
        Slot { anchors.centerIn: parent; part: panel.grade }
        Picture { x: parent.width - 104; y: 8; part: panel.imgMedal; size: 96 }
    }
    Slot { Layout.alignment: Qt.AlignHCenter; part: panel.progress }
    Section {
        color: Theme.card

        Paragraph { key: "tx_ranked_rules" }
    }
    Item { Layout.fillHeight: true }
    ActionButton { Layout.bottomMargin: 24; implicitWidth: 300; implicitHeight: 78; part: panel.btnStart; labelKey: "tx_ranked_start"; textSize: Theme.textTitle }
}
