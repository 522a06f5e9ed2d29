import QtQuick

// Warns of what selling the house costs.
GameDialog {
    titleKey: "tx_house_sell"

    Thumbnail { key: "honour_mansion"; round: true; size: 120 }
    Paragraph { part: panel.sealMoney_Text }

    actions: ActionButton { part: panel.btnSeal; labelKey: "tx_house_sellOk" }
}
