import QtQuick

// Asked when the page of goods is left with fewer than eight chosen.
GameDialog {
    id: view

    titleKey: "tx_ui_archiveGoodsShort"

    Paragraph { key: "tx_ui_archiveGoodsPrompt" }

    actions: [
        ActionButton { part: view.panel.btnCancel; labelKey: "tx_ui_archiveGoodsKeepOn"; colour: Theme.muted },
        ActionButton { part: view.panel.btnRestore; labelKey: "tx_ui_archiveGoodsRestore" }
    ]
}
