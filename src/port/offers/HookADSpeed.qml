import QtQuick
import QtQuick.Layouts

// The boost that is left, and the ways to another hour.
GameDialog {
    id: view

    titleKey: "tx_port_boostTitle"

    Thumbnail { key: "port_wind"; size: 140; round: true }
    Paragraph { key: "tx_port_boostAbout" }
    Label { Layout.alignment: Qt.AlignHCenter; part: view.panel.txTime; size: Theme.textHuge; ink: Theme.jade }
    // An added hour fills the bar step by step, its handle riding on the end.
    Bar {
        id: boost

        part: view.panel.slider

        Picture {
            x: boost.width * boost.fraction - width / 2
            anchors.verticalCenter: parent.verticalCenter
            visible: view.panel.handle.shown
            key: "icon_coin"
            size: 34
        }
    }
    VideoOffer { video: view.panel.btnAD; ticket: view.panel.btnTicket; wallet: view.panel.m_StoreAndTicket }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnGuide; labelKey: "tx_port_freeBoost" }
}
