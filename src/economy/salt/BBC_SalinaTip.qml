import QtQuick

GameDialog {
    titleKey: "tx_ui_hintTitle"
    closePart: null
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_ui_ok" }

    Paragraph { part: panel.HintText }
}
