import QtQuick
import QtQuick.Layouts

GameScreen {
    id: view

    titleKey: "tx_ranklist_title"
    extras: Picture { key: "menu_ranklist"; size: 56 }

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        TabButton { part: view.panel.tabNational; labelKey: "tx_ranklist_national" }
        TabButton { part: view.panel.tabLast; labelKey: "tx_ranklist_last" }
    }
    // The list as the town sees it, posted on the guild hall's wall, over the rows on a tall screen.
    PastimeBanner { Layout.preferredHeight: 170 * Theme.tall; visible: Theme.tall > 0.5; key: "ranklist_board" }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Slot { anchors.fill: parent; part: view.panel.national }
        Slot { anchors.fill: parent; part: view.panel.last }
    }
}
