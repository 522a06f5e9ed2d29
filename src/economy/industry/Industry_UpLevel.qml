import QtQuick

// Asks before a business is raised by a level.
GameDialog {
    id: view

    titleKey: "tx_industry_upTitle"

    IndustryPortrait { parts: view.panel }
    Section {
        Amount { part: view.panel.cost_Tip }
    }

    actions: ActionButton { part: view.panel.up_Button; labelKey: "code_ui_Indus_Up"; colour: Theme.jade }
}
