import QtQuick

// Asks whether to go and pick a manager.
GameDialog {
    titleKey: "tx_industry_findManager"

    Paragraph { part: panel.txTitle }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_industry_toChildren" }
}
