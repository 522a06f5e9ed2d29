import QtQuick

// Asks whether to go and pick a manager.
GameDialog {
    id: view

    titleKey: "tx_industry_findManager"

    Thumbnail { key: "honour_abacus"; round: true; size: 120 }
    Paragraph { part: view.panel.txTitle }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_industry_toChildren" }
}
