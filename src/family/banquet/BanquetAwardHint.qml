import QtQuick

GameDialog {
    titleKey: "tx_banquet_news"
    closePart: null
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_game_gotIt" }

    PastimeBanner { key: "pastime_banquet" }
    Paragraph { part: panel.text }
}
