import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_childCallHome"

    Thumbnail { key: "tab_family"; round: true; size: 120 }
    Paragraph { part: view.panel.txTitle }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok" }
}
