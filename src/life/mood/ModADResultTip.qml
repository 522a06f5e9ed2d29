import QtQuick

// The view of the text box that confirms an avoided mood event.
GameDialog {
    id: view

    titleKey: "tx_ui_moodCalmTitle"
    titleColour: Theme.jade
    closePart: null

    Thumbnail { key: "icon_mood"; size: 130; round: true }
    Paragraph { part: view.panel.text }

    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_ui_ok" }
}
