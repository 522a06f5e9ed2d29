import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_hintTitle"

    Paragraph { part: view.panel.txNotice }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok" }
}
