import QtQuick

GameDialog {
    titleKey: "tx_heirloom_odds"
    titleColour: Theme.slate

    Paragraph { part: panel.txHeirloomRate; horizontalAlignment: Text.AlignHCenter }
}
