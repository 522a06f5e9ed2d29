import QtQuick

// What came of a quarrel that the player ignored.
GameDialog {
    id: view

    titleKey: "tx_ui_fereAfterIncidentTitle"
    titleColour: Theme.slate
    closePart: null

    Thumbnail { key: "honour_vinegar"; round: true; size: 120 }
    // Every line of the summary ends in a break, which would leave an empty line under the last.
    Paragraph { part: view.panel.text; text: view.panel.text.text.replace(/(<br>|\s)+$/, "") }
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_ui_continue" }
}
