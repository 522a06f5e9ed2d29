import QtQuick

// Warns of what selling the house costs.
GameDialog {
    titleKey: "tx_house_sell"

    Paragraph { part: panel.sealMoney_Text }

    actions: ActionButton { part: panel.btnSeal; labelKey: "tx_house_sellOk" }
}
