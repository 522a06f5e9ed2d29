import QtQuick

GameDialog {
    id: view

    titleKey: "tx_banquet_news"
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_game_gotIt" }

    PastimeBanner { key: "pastime_banquet" }
    Paragraph { part: view.panel.text }
}
