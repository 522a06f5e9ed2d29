import QtQuick
import QtQuick.Layouts

// Both rows of tabs; only one is ever shown.
View {
    RowLayout {
        anchors.fill: parent
        spacing: 0

        SystemTab { part: panel.tabCompany; redPoint: panel.tabCompanyRedPoint; iconKey: "tab_industry"; labelKey: "tx_game_tabIndustry" }
        SystemTab { part: panel.tabMarket; redPoint: panel.tabMarketRedPoint; iconKey: "tab_market"; labelKey: "tx_game_tabMarket" }
        SystemTab { part: panel.tabDating; redPoint: panel.tabDatingRedPoint; iconKey: "tab_dating"; labelKey: "tx_game_tabDating" }
        SystemTab { part: panel.tabEntertain; redPoint: panel.tabEntertainRedPoint; iconKey: "tab_entertain"; labelKey: "tx_game_tabEntertain" }
        SystemTab { part: panel.tabFamily; redPoint: panel.tabFamilyRedPoint; iconKey: "tab_family"; labelKey: "tx_game_tabFamily" }

        SystemTab { part: panel.tabSalt; redPoint: panel.tabSaltRedPoint; iconKey: "BBC_icon_salt"; labelKey: "tx_game_tabSalt" }
        SystemTab { part: panel.tabBank; redPoint: panel.tabBankRedPoint; iconKey: "BBC_icon_bank"; labelKey: "tx_game_tabBank" }
        SystemTab { part: panel.tabArmy; redPoint: panel.tabArmyRedPoint; iconKey: "BBC_icon_army"; labelKey: "tx_game_tabArmy" }
    }
}
