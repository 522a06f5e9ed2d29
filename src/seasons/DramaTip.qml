import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_dramaRules"
    titleColour: Theme.slate

    Paragraph { part: view.panel.txDes }
}
