import QtQuick

// What the wheel drew.
GameDialog {
    titleKey: "tx_port_wheelWonTitle"

    PortSum { part: panel.txIncome }
    Paragraph { part: panel.txMinutes }
    VideoOffer { video: panel.btnAD; ticket: panel.btnTicket; wallet: panel.m_StoreAndTicket }
}
