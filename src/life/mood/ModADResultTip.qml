import QtQuick

// The view of the text box that confirms an avoided mood event.
GameDialog {
    titleKey: "tx_ui_moodCalmTitle"
    titleColour: Theme.jade
    closePart: null

    Thumbnail { key: "icon_mood"; size: 130; round: true }
    Paragraph { part: panel.text }

    actions: ActionButton { part: panel.btnClose; labelKey: "tx_ui_ok" }
}
