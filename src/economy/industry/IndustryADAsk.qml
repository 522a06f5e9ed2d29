import QtQuick

// The God of Wealth offers the year's income once more.
GameDialog {
    id: view

    titleKey: "tx_industry_bonus"

    Thumbnail { key: "wealth_god"; size: 170; round: true }
    Paragraph { part: view.panel.txTitle }
    VideoOffer {
        video: view.panel.objBtn
        ticket: view.panel.objBtn_FreeTicket
        wallet: view.panel.m_StoreAndTicket
        videoNote: view.panel.txSurplusAD
        ticketNote: view.panel.txSurplusAD
    }
}
