import QtQuick

GameDialog {
    titleKey: "tx_heirloom_tenResult"

    Rows { part: panel.results; columns: 3; spacing: 8 }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_heirloom_take" }
}
