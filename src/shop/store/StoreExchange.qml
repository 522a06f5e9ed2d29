import QtQuick

// What an exchange costs and brings.
GameDialog {
    id: dialog

    required property string currencyKey

    title: panel.txName.text
    cardWidth: 420
    actions: ActionButton { part: dialog.panel.btnExchange; labelKey: "tx_store_exchange" }

    Thumbnail { part: dialog.panel.icon; round: true; size: 160 }
    Section {
        AmountLine { labelKey: "tx_store_costLabel"; part: dialog.panel.txCost; iconKey: "icon_diamond" }
        AmountLine { labelKey: "tx_store_getLabel"; part: dialog.panel.txGet; iconKey: dialog.currencyKey }
    }
}
