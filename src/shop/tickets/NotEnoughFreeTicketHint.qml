import QtQuick

GameDialog {
    titleKey: "tx_store_noTicketTitle"
    actions: [
        ActionButton { part: panel.btnOK; labelKey: "tx_store_later"; colour: Theme.muted },
        ActionButton { part: panel.btnStore; labelKey: "tx_store_toShop" }
    ]

    Thumbnail { key: "icon_ticket"; round: true; size: 120 }
    Paragraph { key: "tx_store_noTicketText" }
}
