import QtQuick

// Sells a business, or only its top level.
GameDialog {
    id: view

    titleKey: "tx_industry_sellTitle"

    IndustryPortrait { parts: view.panel }
    Section {
        Paragraph { part: view.panel.sale_Tip }
        Paragraph { part: view.panel.down_Tip; size: Theme.textSmall; ink: Theme.muted }
    }

    actions: [
        ActionButton { part: view.panel.down_Button; labelKey: "tx_industry_down"; colour: Theme.slate },
        ActionButton { part: view.panel.sale_Button; labelKey: "tx_industry_sell" }
    ]
}
