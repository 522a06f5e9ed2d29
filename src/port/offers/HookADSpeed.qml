import QtQuick
import QtQuick.Layouts

// The boost that is left, and the ways to another hour.
GameDialog {
    titleKey: "tx_port_boostTitle"

    Thumbnail { key: "port_wind"; size: 140; round: true }
    Paragraph { key: "tx_port_boostAbout" }
    Label { Layout.alignment: Qt.AlignHCenter; part: panel.txTime; size: Theme.textHuge; ink: Theme.jade }
    Bar {
        fraction: panel.slider.fraction

        Behavior on fraction { NumberAnimation { duration: 300 } }
    }
    VideoOffer { video: panel.btnAD; ticket: panel.btnTicket; wallet: panel.m_StoreAndTicket }
    ActionButton { Layout.fillWidth: true; part: panel.btnGuide; labelKey: "tx_port_freeBoost" }
}
