import QtQuick

GameDialog {
    id: view

    titleKey: "tx_store_noTicketTitle"
    actions: [
        ActionButton { part: view.panel.btnOK; labelKey: "tx_store_later"; colour: Theme.muted },
        ActionButton { part: view.panel.btnStore; labelKey: "tx_store_toShop" }
    ]

    Thumbnail { key: "icon_ticket"; round: true; size: 120 }
    Paragraph { key: "tx_store_noTicketText" }
}
