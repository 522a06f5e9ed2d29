import QtQuick

GameDialog {
    id: view

    titleKey: "tx_army_hire"
    cardWidth: 440
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_army_hire" }

    Thumbnail { key: "army_home"; round: true; size: 120 }
    Paragraph { part: view.panel.txTitle }
}
