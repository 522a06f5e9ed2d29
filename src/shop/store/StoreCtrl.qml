import QtQuick
import QtQuick.Layouts

GameScreen {
    titleKey: "tx_store_title"
    extras: [
        Purse { part: panel.txTalentPoint; iconKey: "icon_talent" },
        Purse { part: panel.txDiamond; iconKey: "icon_diamond" }
    ]

    RowLayout {
        Layout.fillHeight: false
        spacing: 8

        TabButton { part: panel.tabDiamond; labelKey: "tx_store_tabDiamond" }
        TabButton { part: panel.tabTalent; labelKey: "tx_store_tabTalent" }
        TabButton { part: panel.tabTicket; labelKey: "tx_store_tabTicket" }
        TabButton { part: panel.tabUnlockFere; labelKey: "tx_store_tabFere" }
    }
    Layer { Layout.fillWidth: true; Layout.fillHeight: true; part: panel.pages }
}
