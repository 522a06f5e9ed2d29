import QtQuick

GameDialog {
    titleKey: "tx_bank_findManager"
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_bank_goChoose" }

    Thumbnail { key: "honour_abacus"; round: true; size: 120 }
    Paragraph { part: panel.txTitle }
}
