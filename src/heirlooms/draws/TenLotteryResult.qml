import QtQuick

GameDialog {
    id: view

    titleKey: "tx_heirloom_tenResult"

    // Ten draws in two even rows of five.
    Rows { part: view.panel.results; columns: 5; spacing: 8 }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_heirloom_take" }
}
