import QtQuick

GameDialog {
    titleKey: "tx_heirloom_tenResult"

    // Ten draws in two even rows of five.
    Rows { part: panel.results; columns: 5; spacing: 8 }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_heirloom_take" }
}
