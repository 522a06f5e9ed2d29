import QtQuick

GameDialog {
    titleKey: "tx_pastime_firstTitle"
    closePart: null
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_pastime_firstOk" }

    PastimeBanner { key: "pastime_banquet" }
    Paragraph { part: panel.text }
}
