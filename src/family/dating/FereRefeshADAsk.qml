import QtQuick
import QtQuick.Layouts

// New properties for the candidates, for a video or a ticket.
GameDialog {
    titleKey: "tx_ui_dateRefresh"

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        Picture { key: "fere_property_heaven"; size: 80 }
        Picture { key: "fere_property_earth"; size: 80 }
        Picture { key: "fere_property_man"; size: 80 }
    }
    Paragraph { key: "tx_ui_dateRefreshAsk" }
    VideoOffer {
        video: panel.btnAD
        ticket: panel.btnTicket
        wallet: panel.m_StoreAndTicket
        videoNote: panel.txAdTime
        ticketNote: panel.txAdTime
    }
}
