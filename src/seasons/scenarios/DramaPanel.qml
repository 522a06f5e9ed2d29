import QtQuick
import QtQuick.Layouts

// The root of a scenario's view: its name and goal, with the ways to its rules and its rank list, over its own content.
GameDialog {
    id: view

    title: panel.txName.text
    titleColour: Theme.slate
    cardWidth: 500

    RowLayout {
        spacing: Theme.gap

        Picture { part: view.panel.icon; size: 72 }
        Paragraph { part: view.panel.txGoal; size: Theme.textSmall; ink: Theme.muted; horizontalAlignment: Text.AlignLeft }
        IconButton { part: view.panel.btnTip; iconKey: "menu_missions"; labelKey: "tx_ui_dramaRules"; size: 56 }
        IconButton { part: view.panel.btnRanklist; iconKey: "menu_ranklist"; labelKey: "tx_ui_dramaRanklist"; size: 56 }
    }
}
