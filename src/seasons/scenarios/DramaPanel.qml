import QtQuick
import QtQuick.Layouts

// The root of a scenario's view: its name and goal, with the ways to its rules and its rank list, over its own content.
GameDialog {
    title: panel.txName.text
    titleColour: Theme.slate
    cardWidth: 500

    RowLayout {
        spacing: Theme.gap

        Picture { part: panel.icon; size: 72 }
        Paragraph { part: panel.txGoal; size: Theme.textSmall; ink: Theme.muted; horizontalAlignment: Text.AlignLeft }
        IconButton { part: panel.btnTip; iconKey: "menu_missions"; labelKey: "tx_ui_dramaRules"; size: 56 }
        IconButton { part: panel.btnRanklist; iconKey: "menu_ranklist"; labelKey: "tx_ui_dramaRanklist"; size: 56 }
    }
}
