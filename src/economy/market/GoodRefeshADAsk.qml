import QtQuick

// Offers a new roll of this year's market.
GameDialog {
    id: view

    titleKey: "tx_market_refresh"

    Thumbnail { key: "tab_market"; size: 120; round: true }
    Paragraph { key: "tx_market_refreshAsk" }
    VideoOffer {
        video: view.panel.btnAD
        ticket: view.panel.btnTicket
        wallet: view.panel.m_StoreAndTicket
        videoNote: view.panel.txAdTime
        ticketNote: view.panel.txAdTime
    }
}
