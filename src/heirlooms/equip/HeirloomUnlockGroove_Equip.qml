import QtQuick

GameDialog {
    id: view

    titleKey: "tx_heirloom_unlockTitle"

    Paragraph { key: "tx_heirloom_unlockAsk" }
    Amount { part: view.panel.txCost; iconKey: "icon_diamond"; size: Theme.textTitle }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_heirloom_unlock" }
}
