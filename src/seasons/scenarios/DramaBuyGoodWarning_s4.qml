import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_dramaBorderTitle"

    Thumbnail { key: "drama_s4"; size: 140; round: true }
    Paragraph { key: "tx_ui_dramaBorder" }

    actions: [
        ActionButton { part: view.panel.btnBuy; labelKey: "tx_ui_dramaBorderBuy"; colour: Theme.muted },
        ActionButton { part: view.panel.btnCancel; labelKey: "tx_ui_dramaBorderCancel" }
    ]
}
