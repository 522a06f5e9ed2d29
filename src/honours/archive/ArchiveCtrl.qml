import QtQuick
import QtQuick.Layouts
import Ledger.Engine

GameScreen {
    id: view

    titleKey: "tx_ui_archiveTitle"

    component Lantern: Item {
        id: lantern

        required property Part part
        property alias labelKey: label.key

        Layout.fillWidth: true
        implicitHeight: 82

        // It hangs from the header, and swings when it is lit.
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -Theme.margin
            key: lantern.part.checked ? "archive_lantern_lit" : "archive_lantern_dark"
            size: 70
            transformOrigin: Item.Top

            NumberAnimation on rotation { running: lantern.part.checked; alwaysRunToEnd: true; from: 12; to: 0; duration: 900; easing.type: Easing.OutElastic }
        }
        Label {
            id: label

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            ink: lantern.part.checked ? Theme.cinnabar : Theme.muted
        }
        TapArea { part: lantern.part }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: 0

        Lantern { part: view.panel.tabFere; labelKey: "tx_ui_archiveSpouses" }
        Lantern { part: view.panel.tabMarket; labelKey: "tx_ui_archiveGoods"; RedPoint { x: 68; part: view.panel.maskRedPoint } }
        Lantern { part: view.panel.tabLines; labelKey: "tx_ui_archiveLines"; RedPoint { x: 68; part: view.panel.actRedPoint } }
        Lantern { part: view.panel.tabChallenges; labelKey: "tx_ui_archiveChallenges" }
        Lantern { part: view.panel.tabHeirlooms; labelKey: "tx_ui_archiveHeirlooms" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Slot { anchors.fill: parent; part: view.panel.archive_FereCtrl }
        Slot { anchors.fill: parent; part: view.panel.archive_MarketCtrl }
        Slot { anchors.fill: parent; part: view.panel.archive_AchievementCtrl }
        Slot { anchors.fill: parent; part: view.panel.archive_ChallengeCtrl }
        Slot { anchors.fill: parent; part: view.panel.archive_HeirloomCtrl }
    }
}
