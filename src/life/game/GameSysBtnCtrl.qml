import QtQuick
import QtQuick.Layouts

// Both rows of tabs; only one is ever shown.
View {
    id: view

    RowLayout {
        anchors.fill: parent
        spacing: 0

        SystemTab { part: view.panel.tabCompany; redPoint: view.panel.tabCompanyRedPoint; iconKey: "tab_industry"; labelKey: "tx_game_tabIndustry" }
        SystemTab { part: view.panel.tabMarket; redPoint: view.panel.tabMarketRedPoint; iconKey: "tab_market"; labelKey: "tx_game_tabMarket" }
        SystemTab { part: view.panel.tabDating; redPoint: view.panel.tabDatingRedPoint; iconKey: "tab_dating"; labelKey: "tx_game_tabDating" }
        SystemTab { part: view.panel.tabEntertain; redPoint: view.panel.tabEntertainRedPoint; iconKey: "tab_entertain"; labelKey: "tx_game_tabEntertain" }
        SystemTab { part: view.panel.tabFamily; redPoint: view.panel.tabFamilyRedPoint; iconKey: "tab_family"; labelKey: "tx_game_tabFamily" }

        SystemTab { part: view.panel.tabSalt; redPoint: view.panel.tabSaltRedPoint; iconKey: "BBC_icon_salt"; labelKey: "tx_game_tabSalt" }
        SystemTab { part: view.panel.tabBank; redPoint: view.panel.tabBankRedPoint; iconKey: "BBC_icon_bank"; labelKey: "tx_game_tabBank" }
        SystemTab { part: view.panel.tabArmy; redPoint: view.panel.tabArmyRedPoint; iconKey: "BBC_icon_army"; labelKey: "tx_game_tabArmy" }
    }
}
