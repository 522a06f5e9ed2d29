import QtQuick

// The God of Wealth offers the year's income once more.
GameDialog {
    titleKey: "tx_industry_bonus"

    Thumbnail { key: "wealth_god"; size: 170; round: true }
    Paragraph { part: panel.txTitle }
    VideoOffer {
        video: panel.objBtn
        ticket: panel.objBtn_FreeTicket
        wallet: panel.m_StoreAndTicket
        videoNote: panel.txSurplusAD
        ticketNote: panel.txSurplusAD
    }
}
