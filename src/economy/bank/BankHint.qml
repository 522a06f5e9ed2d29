import QtQuick

GameDialog {
    id: view

    titleKey: "tx_bank_news"
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_ui_ok" }

    Thumbnail { key: "bank_storm"; size: 170; round: true }
    Paragraph { part: view.panel.txContent }
}
