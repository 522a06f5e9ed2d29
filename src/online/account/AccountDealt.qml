import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_hintTitle"
    cardWidth: 440

    Paragraph { part: view.panel.content }

    actions: [
        ActionButton { part: view.panel.btnCancel; labelKey: "tx_ui_cancel"; colour: Theme.muted },
        ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok" }
    ]
}
