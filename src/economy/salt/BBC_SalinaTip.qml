import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_hintTitle"
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_ui_ok" }

    Paragraph { part: view.panel.HintText }
}
