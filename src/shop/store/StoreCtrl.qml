import QtQuick
import QtQuick.Layouts

GameScreen {
    id: view

    titleKey: "tx_store_title"
    extras: [
        Purse { part: view.panel.txTalentPoint; iconKey: "icon_talent" },
        Purse { part: view.panel.txDiamond; iconKey: "icon_diamond" }
    ]

    RowLayout {
        Layout.fillHeight: false
        spacing: 8

        TabButton { part: view.panel.tabDiamond; labelKey: "tx_store_tabDiamond" }
        TabButton { part: view.panel.tabTalent; labelKey: "tx_store_tabTalent" }
        TabButton { part: view.panel.tabTicket; labelKey: "tx_store_tabTicket" }
        TabButton { part: view.panel.tabUnlockFere; labelKey: "tx_store_tabFere" }
    }
    Layer { Layout.fillWidth: true; Layout.fillHeight: true; part: view.panel.pages }
}
