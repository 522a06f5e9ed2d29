import QtQuick

GameDialog {
    title: panel.txName.text
    actions: [
        ActionButton { part: panel.bg_btn; labelKey: "tx_ui_ok" },
        ActionButton { part: panel.wait_btn; labelKey: "tx_salt_wait" }
    ]

    Thumbnail { part: panel.icon; size: 230 }
    Paragraph { part: panel.context }
}
