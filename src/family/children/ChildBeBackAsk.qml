import QtQuick

GameDialog {
    titleKey: "tx_ui_childCallHome"

    Thumbnail { key: "tab_family"; round: true; size: 120 }
    Paragraph { part: panel.txTitle }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok" }
}
