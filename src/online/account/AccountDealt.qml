import QtQuick

GameDialog {
    titleKey: "tx_ui_hintTitle"
    cardWidth: 440

    Paragraph { part: panel.content }

    actions: [
        ActionButton { part: panel.btnCancel; labelKey: "tx_ui_cancel"; colour: Theme.muted },
        ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok" }
    ]
}
