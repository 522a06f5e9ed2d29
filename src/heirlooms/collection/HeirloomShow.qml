import QtQuick
import QtQuick.Layouts

GameScreen {
    titleKey: "tx_heirloom_title"
    extras: [
        Purse { part: panel.txTalentPoint; iconKey: "icon_talent" },
        Purse { part: panel.txDiamond; iconKey: "icon_diamond" }
    ]

    RowLayout {
        Layout.fillHeight: false
        spacing: 8

        TabButton { part: panel.tabDraw; labelKey: "tx_heirloom_tabDraw" }
        TabButton { part: panel.tabEquip; labelKey: "tx_heirloom_tabEquip" }
        TabButton { part: panel.tabStar; labelKey: "tx_heirloom_tabStar" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Slot { anchors.fill: parent; part: panel.lottery }
        Slot { anchors.fill: parent; part: panel.equip }
        Slot { anchors.fill: parent; part: panel.upStar }
    }
}
