import QtQuick
import QtQuick.Layouts

RowCard {
    id: seat

    readonly property bool taken: panel.btn.shown

    // The three seats grow on a tall screen and fill the hall's page rather than leave its foot bare.
    implicitHeight: 166 + 44 * Theme.tall
    opacity: taken ? 1 : 0.6

    FereHead { visible: seat.taken; part: seat.panel.img_Head; size: 146 + 44 * Theme.tall }
    Thumbnail { visible: !seat.taken; key: "pastime_drink"; size: 146 + 44 * Theme.tall; opacity: 0.5 }
    ColumnLayout {
        spacing: 10

        Tag { part: seat.panel.txSeat }
        Label { Layout.fillWidth: true; text: seat.taken ? seat.panel.text_Name.text : Theme.word("tx_banquet_emptySeat"); size: Theme.textTitle }
        Label { Layout.fillWidth: true; visible: seat.taken; part: seat.panel.txOffer; ink: Theme.cinnabar }
    }
    ActionButton { part: seat.panel.btn; labelKey: "tx_banquet_lobby"; colour: Theme.jade }
}
