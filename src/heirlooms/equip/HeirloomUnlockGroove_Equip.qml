import QtQuick

GameDialog {
    titleKey: "tx_heirloom_unlockTitle"

    Paragraph { key: "tx_heirloom_unlockAsk" }
    Amount { part: panel.txCost; iconKey: "icon_diamond"; size: Theme.textTitle }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_heirloom_unlock" }
}
