import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_bank_found"
    actions: ActionButton { part: panel.btnBuild; labelKey: "tx_bank_found" }

    Picture { key: "bank_main"; Layout.preferredWidth: 225; Layout.preferredHeight: 170 }
    Section {
        Fact { labelKey: "tx_bank_needReputation"; part: panel.txReputation }
        Fact { labelKey: "tx_bank_capital"; part: panel.txCost }
        Fact { labelKey: "tx_bank_upkeep"; part: panel.txManage }
    }
}
