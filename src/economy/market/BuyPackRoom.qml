import QtQuick
import QtQuick.Layouts

// Rooms for money, and below them the free ones.
GameDialog {
    titleKey: "tx_pack_expand"

    Thumbnail { key: "icon_warehouse"; size: 120; round: true }
    Paragraph { part: panel.txPrice; size: Theme.textLarge }
    AmountRow { slider: panel.slider_UI; field: panel.m_Input_UI }
    Paragraph { part: panel.m_Hint_UI }
    ActionButton { Layout.fillWidth: true; part: panel.buy_Btn; labelKey: "tx_pack_expandOk" }
    Section {
        visible: panel.freeRooms.shown

        Paragraph { key: "tx_pack_freeRooms"; ink: Theme.muted }
        VideoOffer {
            video: panel.ad_Button
            ticket: panel.btnFreeTicket
            wallet: panel.m_StoreAndTicket
            videoNote: panel.txLeftADTime
            ticketNote: panel.txLeftADTime
        }
    }
}
