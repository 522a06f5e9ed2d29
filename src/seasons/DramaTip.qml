import QtQuick

GameDialog {
    titleKey: "tx_ui_dramaRules"
    titleColour: Theme.slate

    Paragraph { part: panel.txDes }
}
