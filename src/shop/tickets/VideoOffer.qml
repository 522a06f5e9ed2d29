import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// The two ways to a reward, side by side, over the ticket balance. Each piece is drawn while its part is shown.
ColumnLayout {
    id: offer

    required property Part video
    property Part ticket
    // A StoreAndTicket.
    property Part wallet
    // Texts for a second line on the buttons, such as the uses left.
    property Part videoNote
    property Part ticketNote
    property string videoKey: "tx_video_watch"
    property string ticketKey: "tx_video_useTicket"

    function noteOf(note: Part): string {
        return note && note.shown ? note.text : ""
    }

    Layout.fillWidth: true
    Layout.fillHeight: false
    visible: video.shown || (ticket !== null && ticket.shown)
    spacing: 14

    RowLayout {
        spacing: 14

        ActionButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            part: offer.ticket
            labelKey: offer.ticketKey
            note: offer.noteOf(offer.ticketNote)
            iconKey: "icon_ticket"
            colour: Theme.jade
        }
        ActionButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            part: offer.video
            labelKey: offer.videoKey
            note: offer.noteOf(offer.videoNote)
            iconKey: "icon_video"
        }
    }
    // The balance's Slot, made once there is a wallet to show.
    Loader {
        id: balance

        function load() {
            if (offer.wallet !== null && status === Loader.Null)
                setSource(Qt.resolvedUrl("Slot.qml"), { part: offer.wallet })
        }

        Layout.alignment: Qt.AlignHCenter
        visible: status === Loader.Ready && offer.wallet.shown
        Component.onCompleted: load()
    }

    onWalletChanged: balance.load()
}
