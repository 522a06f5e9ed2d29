import QtQuick

GameDialog {
    titleKey: "tx_store_giftTitle"
    closePart: panel.goClose
    actions: [
        ActionButton { part: panel.goBtnBuy; labelKey: "tx_store_toPacks" },
        ActionButton { part: panel.goBtnGetAward; labelKey: "tx_store_accept" }
    ]

    Paragraph { key: "tx_store_giftText" }
    Picture { part: panel.imgFere; size: 260 }
    Section {
        Fact { labelKey: "tx_store_giftFere"; part: panel.text_AwardFereName; ink: Theme.cinnabar }
        AmountLine { labelKey: "tx_store_tabTalent"; part: panel.text_TalenPointValue; iconKey: "icon_talent" }
        AmountLine { labelKey: "tx_store_tabTicket"; part: panel.text_FreeTicketValue; iconKey: "icon_ticket" }
    }
}
