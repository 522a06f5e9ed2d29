import QtQuick

// What came of a quarrel that the player ignored.
GameDialog {
    titleKey: "tx_ui_fereAfterIncidentTitle"
    titleColour: Theme.slate
    closePart: null

    Paragraph { part: panel.text }
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_ui_continue" }
}
