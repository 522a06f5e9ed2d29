import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// A popup with a currency's picture and how much of it was received.
GameDialog {
    property alias icon: picture.part
    property alias iconKey: picture.key
    property alias amount: value.part

    titleKey: "tx_store_received"
    cardWidth: 400
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_store_accept" }

    Thumbnail { id: picture; round: true; size: 150; color: Theme.goldLight }
    Label { id: value; Layout.alignment: Qt.AlignHCenter; text: "+" + part.text; size: Theme.textHuge; ink: Theme.cinnabar }
}
