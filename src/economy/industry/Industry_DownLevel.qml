import QtQuick

// Sells a business, or only its top level.
GameDialog {
    titleKey: "tx_industry_sellTitle"

    IndustryPortrait { parts: panel }
    Section {
        Paragraph { part: panel.sale_Tip }
        Paragraph { part: panel.down_Tip; size: Theme.textSmall; ink: Theme.muted }
    }

    actions: [
        ActionButton { part: panel.down_Button; labelKey: "tx_industry_down"; colour: Theme.slate },
        ActionButton { part: panel.sale_Button; labelKey: "tx_industry_sell" }
    ]
}
