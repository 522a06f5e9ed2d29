import QtQuick

// The text box of longer notices, which are set flush left.
GameDialog {
    titleKey: "tx_game_hintTitle"
    closePart: null
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_game_gotIt" }

    Paragraph { part: panel.text; horizontalAlignment: Text.AlignLeft }
}
