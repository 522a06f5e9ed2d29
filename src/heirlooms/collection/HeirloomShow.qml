import QtQuick
import QtQuick.Layouts

GameScreen {
    id: view

    titleKey: "tx_heirloom_title"
    extras: [
        Purse { part: view.panel.txTalentPoint; iconKey: "icon_talent" },
        Purse { part: view.panel.txDiamond; iconKey: "icon_diamond" }
    ]

    RowLayout {
        Layout.fillHeight: false
        spacing: 8

        TabButton { part: view.panel.tabDraw; labelKey: "tx_heirloom_tabDraw" }
        TabButton { part: view.panel.tabEquip; labelKey: "tx_heirloom_tabEquip" }
        TabButton { part: view.panel.tabStar; labelKey: "tx_heirloom_tabStar" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Slot { anchors.fill: parent; part: view.panel.lottery }
        Slot { anchors.fill: parent; part: view.panel.equip }
        Slot { anchors.fill: parent; part: view.panel.upStar }
    }
}
