import QtQuick

GameDialog {
    titleKey: "tx_bank_findManager"
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_bank_goChoose" }

    Paragraph { part: panel.txTitle }
}
