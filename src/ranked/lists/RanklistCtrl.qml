import QtQuick
import QtQuick.Layouts

GameScreen {
    titleKey: "tx_ranklist_title"
    extras: Picture { key: "menu_ranklist"; size: 56 }

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        TabButton { part: panel.tabNational; labelKey: "tx_ranklist_national" }
        TabButton { part: panel.tabLast; labelKey: "tx_ranklist_last" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Slot { anchors.fill: parent; part: panel.national }
        Slot { anchors.fill: parent; part: panel.last }
    }
}
