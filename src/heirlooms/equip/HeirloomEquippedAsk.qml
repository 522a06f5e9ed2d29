import QtQuick

GameDialog {
    titleKey: "tx_ui_hintTitle"

    Paragraph { key: "tx_heirloom_useEquippedAsk" }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_heirloom_upStar" }
}
