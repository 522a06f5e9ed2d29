import QtQuick

GameDialog {
    titleKey: "tx_army_hire"
    cardWidth: 440
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_army_hire" }

    Thumbnail { key: "army_home"; round: true; size: 120 }
    Paragraph { part: panel.txTitle }
}
