import QtQuick

// The text box of longer notices, which are set flush left.
GameDialog {
    id: view

    titleKey: "tx_game_hintTitle"
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_game_gotIt" }

    Paragraph { part: view.panel.text; horizontalAlignment: Text.AlignLeft }
}
