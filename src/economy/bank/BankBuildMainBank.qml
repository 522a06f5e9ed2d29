import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_bank_found"
    actions: ActionButton { part: view.panel.btnBuild; labelKey: "tx_bank_found" }

    Picture { key: "bank_main"; Layout.preferredWidth: 225; Layout.preferredHeight: 170 }
    Section {
        Fact { labelKey: "tx_bank_needReputation"; part: view.panel.txReputation }
        Fact { labelKey: "tx_bank_capital"; part: view.panel.txCost }
        Fact { labelKey: "tx_bank_upkeep"; part: view.panel.txManage }
    }
}
