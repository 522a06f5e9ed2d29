import QtQuick

GameDialog {
    id: view

    titleKey: "tx_store_giftTitle"
    closePart: panel.goClose
    actions: [
        ActionButton { part: view.panel.goBtnBuy; labelKey: "tx_store_toPacks" },
        ActionButton { part: view.panel.goBtnGetAward; labelKey: "tx_store_accept" }
    ]

    Paragraph { key: "tx_store_giftText" }
    Picture { part: view.panel.imgFere; size: 260 }
    Section {
        Fact { labelKey: "tx_store_giftFere"; part: view.panel.text_AwardFereName; ink: Theme.cinnabar }
        AmountLine { labelKey: "tx_store_tabTalent"; part: view.panel.text_TalenPointValue; iconKey: "icon_talent" }
        AmountLine { labelKey: "tx_store_tabTicket"; part: view.panel.text_FreeTicketValue; iconKey: "icon_ticket" }
    }
}
