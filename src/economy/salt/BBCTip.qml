import QtQuick

GameDialog {
    id: view

    title: panel.txName.text
    actions: [
        ActionButton { part: view.panel.bg_btn; labelKey: "tx_ui_ok" },
        ActionButton { part: view.panel.wait_btn; labelKey: "tx_salt_wait" }
    ]

    Thumbnail { part: view.panel.icon; size: 230 }
    Paragraph { part: view.panel.context }
}
