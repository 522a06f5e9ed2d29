import QtQuick

GameDialog {
    id: view

    titleKey: "tx_duel_title"
    actions: [
        ActionButton { part: view.panel.btnCancel; labelKey: "tx_duel_decline"; colour: Theme.muted },
        ActionButton { part: view.panel.btnOK; labelKey: "tx_duel_accept" }
    ]

    Thumbnail { key: "duel_drum"; size: 150; round: true }
    Paragraph { key: "tx_duel_offer" }
}
