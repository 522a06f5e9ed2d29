import QtQuick

// What the wheel drew.
GameDialog {
    id: view

    titleKey: "tx_port_wheelWonTitle"

    PortSum { part: view.panel.txIncome }
    Paragraph { part: view.panel.txMinutes }
    VideoOffer { video: view.panel.btnAD; ticket: view.panel.btnTicket; wallet: view.panel.m_StoreAndTicket }
}
