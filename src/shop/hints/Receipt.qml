import QtQuick
import QtQuick.Layouts

// A popup with a currency's picture and how much of it was received.
GameDialog {
    id: view

    titleKey: "tx_store_received"
    cardWidth: 400
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_store_accept" }

    Thumbnail { part: view.panel.imgIcon; round: true; size: 150; color: Theme.goldLight }
    Label { Layout.alignment: Qt.AlignHCenter; part: view.panel.textValue; text: "+" + part.text; size: Theme.textHuge; ink: Theme.cinnabar }
}
