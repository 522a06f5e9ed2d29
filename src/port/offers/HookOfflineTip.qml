import QtQuick
import QtQuick.Layouts

// The income of an absence, and the next reward to sail for.
GameDialog {
    titleKey: "tx_port_offlineTitle"

    PortSum { part: panel.txIncome }
    Paragraph { part: panel.txTime }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        visible: panel.preview.shown
        spacing: Theme.gap

        Label { key: "tx_port_nextReward"; ink: Theme.muted }
        Thumbnail { part: panel.nextIcon; size: 56 }
        Label { part: panel.nextName }
    }
    Divider {}
    Paragraph { key: "tx_port_offlineOffer" }
    VideoOffer { video: panel.btnAD; ticket: panel.btnTicket; wallet: panel.m_StoreAndTicket }
}
