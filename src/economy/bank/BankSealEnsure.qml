import QtQuick

GameDialog {
    titleKey: "tx_bank_sell"
    actions: ActionButton { part: panel.btnSeal; labelKey: "tx_bank_sell" }

    Paragraph { part: panel.txContent }
}
