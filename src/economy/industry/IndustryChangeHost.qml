import QtQuick

// Asks whether to go and pick a manager.
GameDialog {
    titleKey: "tx_industry_findManager"

    Thumbnail { key: "honour_abacus"; round: true; size: 120 }
    Paragraph { part: panel.txTitle }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_industry_toChildren" }
}
