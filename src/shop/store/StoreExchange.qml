import QtQuick

// What an exchange costs and brings.
GameDialog {
    id: dialog

    required property string currencyKey

    title: panel.txName.text
    cardWidth: 420
    actions: ActionButton { part: panel.btnExchange; labelKey: "tx_store_exchange" }

    Thumbnail { part: panel.icon; round: true; size: 160 }
    Section {
        AmountLine { labelKey: "tx_store_costLabel"; part: panel.txCost; iconKey: "icon_diamond" }
        AmountLine { labelKey: "tx_store_getLabel"; part: panel.txGet; iconKey: dialog.currencyKey }
    }
}
