import QtQuick

GameDialog {
    titleKey: "tx_ui_hintTitle"

    Paragraph { part: panel.txHint }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok" }
}
