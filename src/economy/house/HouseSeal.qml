import QtQuick

// Warns of what selling the house costs.
GameDialog {
    id: view

    titleKey: "tx_house_sell"

    Thumbnail { key: "honour_mansion"; round: true; size: 120 }
    Paragraph { part: view.panel.sealMoney_Text }

    actions: ActionButton { part: view.panel.btnSeal; labelKey: "tx_house_sellOk" }
}
