import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_hintTitle"

    Thumbnail { key: "menu_heirloom"; round: true; size: 120 }
    Paragraph { key: "tx_heirloom_useEquippedAsk" }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_heirloom_upStar" }
}
