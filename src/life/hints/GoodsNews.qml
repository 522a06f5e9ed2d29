import QtQuick

GameDialog {
    id: view

    titleKey: "tx_game_newsTitle"
    titleColour: Theme.jade
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_game_gotIt" }

    Thumbnail { key: "tab_market"; size: 104; round: true }
    Section {
        padding: 16
        // The year's news reads from the top left; a quiet year's single remark stands in the middle.
        Paragraph {
            part: view.panel.text
            horizontalAlignment: view.panel.objQuietYear.shown ? Text.AlignHCenter : Text.AlignLeft
        }
    }
}
