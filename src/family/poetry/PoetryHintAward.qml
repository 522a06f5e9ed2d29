import QtQuick

GameDialog {
    id: view

    titleKey: "tx_poetry_prizeTitle"
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_poetry_take" }

    PastimeBanner { key: "pastime_poetry" }
    Paragraph { key: "tx_poetry_prize" }
    Amount { part: view.panel.text; size: Theme.textHuge; ink: Theme.jade }
}
