import QtQuick

GameDialog {
    title: panel.txTitle.text
    cardWidth: 420

    Rows { part: panel.listItems; spacing: 6 }
    Paragraph { key: "tx_army_weaknessNote"; size: Theme.textSmall; ink: Theme.muted }
}
