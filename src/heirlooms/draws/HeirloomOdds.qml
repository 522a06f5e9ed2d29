import QtQuick

GameDialog {
    id: view

    titleKey: "tx_heirloom_odds"
    titleColour: Theme.slate

    Thumbnail { key: "icon_dice"; round: true; size: 120 }
    Paragraph { part: view.panel.txHeirloomRate; horizontalAlignment: Text.AlignHCenter }
}
