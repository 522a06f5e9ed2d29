import QtQuick

GameDialog {
    id: view

    titleKey: "tx_heirloom_tenResult"

    Rows { part: view.panel.results; columns: 3; spacing: 8 }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_heirloom_take" }
}
