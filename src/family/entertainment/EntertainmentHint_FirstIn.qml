import QtQuick

GameDialog {
    id: view

    titleKey: "tx_pastime_firstTitle"
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_pastime_firstOk" }

    PastimeBanner { key: "pastime_banquet" }
    Paragraph { part: view.panel.text }
}
