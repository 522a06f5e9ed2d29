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
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Slot { anchors.fill: parent; part: view.panel.national }
        Slot { anchors.fill: parent; part: view.panel.last }
    }
}
