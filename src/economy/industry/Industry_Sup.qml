import QtQuick

// How much of a deficit to pay off.
GameDialog {
    titleKey: "tx_industry_topUpTitle"

    IndustryPortrait { parts: panel }
    Paragraph { part: panel.loss_Money_Text; ink: Theme.cinnabar }
    GameSlider { part: panel.sup_slider }
    Section {
        Paragraph { part: panel.loss_Tip }
    }

    actions: ActionButton { part: panel.sup_Button; labelKey: "tx_industry_topUp" }
}
