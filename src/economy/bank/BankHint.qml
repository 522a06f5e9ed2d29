import QtQuick

GameDialog {
    titleKey: "tx_bank_news"
    closePart: null
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_ui_ok" }

    Thumbnail { key: "bank_storm"; size: 170; round: true }
    Paragraph { part: panel.txContent }
}
