import QtQuick

// What came of a quarrel that the player ignored.
GameDialog {
    id: view

    titleKey: "tx_ui_fereAfterIncidentTitle"
    titleColour: Theme.slate
    closePart: null

    Thumbnail { key: "honour_vinegar"; round: true; size: 120 }
    Paragraph { part: view.panel.text }
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_ui_continue" }
}
