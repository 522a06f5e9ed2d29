import QtQuick

// What came of a quarrel that the player ignored.
GameDialog {
    titleKey: "tx_ui_fereAfterIncidentTitle"
    titleColour: Theme.slate
    closePart: null

    Thumbnail { key: "honour_vinegar"; round: true; size: 120 }
    Paragraph { part: panel.text }
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_ui_continue" }
}
