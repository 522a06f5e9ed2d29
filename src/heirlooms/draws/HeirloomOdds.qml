import QtQuick

GameDialog {
    titleKey: "tx_heirloom_odds"
    titleColour: Theme.slate

    Thumbnail { key: "icon_dice"; round: true; size: 120 }
    Paragraph { part: panel.txHeirloomRate; horizontalAlignment: Text.AlignHCenter }
}
