import QtQuick

GameDialog {
    id: view

    titleKey: "tx_bank_sell"
    actions: ActionButton { part: view.panel.btnSeal; labelKey: "tx_bank_sell" }

    Thumbnail { key: "bank_main"; round: true; size: 120 }
    Paragraph { part: view.panel.txContent }
}
