import QtQuick

GameDialog {
    titleKey: "tx_bank_storm"
    actions: [
        ActionButton { part: panel.btnNo; labelKey: "tx_bank_giveUp"; note: panel.txInf_no.text; colour: Theme.muted },
        ActionButton { part: panel.btnYes; labelKey: "tx_bank_pay"; note: panel.txInf_yes.text }
    ]
    cardWidth: 500

    Thumbnail { key: "bank_storm"; size: 170; round: true }
    Paragraph { part: panel.txTitle }
}
