import QtQuick

GameDialog {
    id: view

    titleKey: "tx_bank_storm"
    actions: [
        ActionButton { part: view.panel.btnNo; labelKey: "tx_bank_giveUp"; note: view.panel.txInf_no.text; colour: Theme.muted },
        ActionButton { part: view.panel.btnYes; labelKey: "tx_bank_pay"; note: view.panel.txInf_yes.text }
    ]
    cardWidth: 500

    Thumbnail { key: "bank_storm"; size: 170; round: true }
    Paragraph { part: view.panel.txTitle }
}
