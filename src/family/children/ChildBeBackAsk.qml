import QtQuick

GameDialog {
    titleKey: "tx_ui_childCallHome"

    Paragraph { part: panel.txTitle }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok" }
}
