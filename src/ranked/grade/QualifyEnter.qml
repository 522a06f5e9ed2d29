import QtQuick
import QtQuick.Layouts

GameScreen {
    id: view

    titleKey: "tx_ranked_title"
    spacing: 16

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.gap

        Picture { part: view.panel.imgSeasonLogo }
        Label { part: view.panel.txSeason; size: Theme.textTitle }
    }
    Plaque {
        Layout.fillWidth: true
        // The season's picture has more sky above than a 9:16 screen shows, for a taller one.
        implicitHeight: 364 + 150 * Theme.tall
        color: Theme.goldDark

        Picture { anchors.fill: parent; anchors.margins: 8; part: view.panel.imgSeasonDecor; cover: true }
        Slot { anchors.centerIn: parent; part: view.panel.grade }
        Picture { x: parent.width - 104; y: 8; part: view.panel.imgMedal; size: 96 }
    }
    Slot { Layout.alignment: Qt.AlignHCenter; part: view.panel.progress }
    Section {
        color: Theme.card

        Paragraph { key: "tx_ranked_rules" }
    }
    Item { Layout.fillHeight: true }
    ActionButton { Layout.bottomMargin: 24; implicitWidth: 300; implicitHeight: 78; part: view.panel.btnStart; labelKey: "tx_ranked_start"; textSize: Theme.textTitle }
}
