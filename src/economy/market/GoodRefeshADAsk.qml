import QtQuick

// Offers a new roll of this year's market.
GameDialog {
    titleKey: "tx_market_refresh"

    Thumbnail { key: "tab_market"; size: 120; round: true }
    Paragraph { key: "tx_market_refreshAsk" }
    VideoOffer {
        video: panel.btnAD
        ticket: panel.btnTicket
        wallet: panel.m_StoreAndTicket
        videoNote: panel.txAdTime
        ticketNote: panel.txAdTime
    }
}
