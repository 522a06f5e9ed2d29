import QtQuick

GameDialog {
    id: view

    title: panel.txTitle.text
    cardWidth: 420

    Rows { part: view.panel.listItems; spacing: 6 }
    Paragraph { key: "tx_army_weaknessNote"; size: Theme.textSmall; ink: Theme.muted }
}
