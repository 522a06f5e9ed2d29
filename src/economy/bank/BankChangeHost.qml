import QtQuick

GameDialog {
    id: view

    titleKey: "tx_bank_findManager"
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_bank_goChoose" }

    Thumbnail { key: "honour_abacus"; round: true; size: 120 }
    Paragraph { part: view.panel.txTitle }
}
