import QtQuick
import QtQuick.Layouts

// The income of an absence, and the next reward to sail for.
GameDialog {
    id: view

    titleKey: "tx_port_offlineTitle"

    PortSum { part: view.panel.txIncome }
    Paragraph { part: view.panel.txTime }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        visible: view.panel.preview.shown
        spacing: Theme.gap

        Label { key: "tx_port_nextReward"; ink: Theme.muted }
        Thumbnail { part: view.panel.nextIcon; size: 56 }
        Label { part: view.panel.nextName }
    }
    Divider {}
    Paragraph { key: "tx_port_offlineOffer" }
    VideoOffer { video: view.panel.btnAD; ticket: view.panel.btnTicket; wallet: view.panel.m_StoreAndTicket }
}
