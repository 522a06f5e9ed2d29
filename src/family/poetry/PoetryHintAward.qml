import QtQuick

GameDialog {
    titleKey: "tx_poetry_prizeTitle"
    closePart: null
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_poetry_take" }

    PastimeBanner { key: "pastime_poetry" }
    Paragraph { key: "tx_poetry_prize" }
    Amount { part: panel.text; size: Theme.textHuge; ink: Theme.jade }
}
