import QtQuick

// Asks before a business is raised by a level.
GameDialog {
    titleKey: "tx_industry_upTitle"

    IndustryPortrait { parts: panel }
    Section {
        Amount { part: panel.cost_Tip }
    }

    actions: ActionButton { part: panel.up_Button; labelKey: "code_ui_Indus_Up"; colour: Theme.jade }
}
