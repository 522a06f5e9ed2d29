import QtQuick
import QtQuick.Layouts

// Rooms for money, and below them the free ones.
GameDialog {
    id: view

    titleKey: "tx_pack_expand"

    Thumbnail { key: "icon_warehouse"; size: 120; round: true }
    Paragraph { part: view.panel.txPrice; size: Theme.textLarge }
    AmountRow { slider: view.panel.slider_UI; field: view.panel.m_Input_UI }
    Paragraph { part: view.panel.m_Hint_UI }
    ActionButton { Layout.fillWidth: true; part: view.panel.buy_Btn; labelKey: "tx_pack_expandOk" }
    Section {
        visible: view.panel.freeRooms.shown

        Paragraph { key: "tx_pack_freeRooms"; ink: Theme.muted }
        VideoOffer {
            video: view.panel.ad_Button
            ticket: view.panel.btnFreeTicket
            wallet: view.panel.m_StoreAndTicket
            videoNote: view.panel.txLeftADTime
            ticketNote: view.panel.txLeftADTime
        }
    }
}
