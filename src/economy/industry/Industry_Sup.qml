import QtQuick

// How much of a deficit to pay off.
GameDialog {
    id: view

    titleKey: "tx_industry_topUpTitle"

    IndustryPortrait { parts: view.panel }
    Paragraph { part: view.panel.loss_Money_Text; ink: Theme.cinnabar }
    GameSlider { part: view.panel.sup_slider }
    Section {
        Paragraph { part: view.panel.loss_Tip }
    }

    actions: ActionButton { part: view.panel.sup_Button; labelKey: "tx_industry_topUp" }
}
