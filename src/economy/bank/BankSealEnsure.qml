import QtQuick

GameDialog {
    titleKey: "tx_bank_sell"
    actions: ActionButton { part: panel.btnSeal; labelKey: "tx_bank_sell" }

    Thumbnail { key: "bank_main"; round: true; size: 120 }
    Paragraph { part: panel.txContent }
}
