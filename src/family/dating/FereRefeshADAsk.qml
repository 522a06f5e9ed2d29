import QtQuick
import QtQuick.Layouts

// New properties for the candidates, for a video or a ticket.
GameDialog {
    id: view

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
        video: view.panel.btnAD
        ticket: view.panel.btnTicket
        wallet: view.panel.m_StoreAndTicket
        videoNote: view.panel.txAdTime
        ticketNote: view.panel.txAdTime
    }
}
