import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// The page of pastimes: three small doors, and the two halls under them.
View {
    id: view

    component Door: Card {
        id: door

        required property Part part
        property string name

        Layout.fillHeight: true
        Layout.preferredWidth: 1
        color: area.down ? Theme.well : Theme.card

        ColumnLayout {
            anchors.centerIn: parent
            spacing: 4

            Picture { key: "pastime_" + door.name; size: 132 + 36 * Theme.tall }
            Label { Layout.alignment: Qt.AlignCenter; key: "tx_pastime_" + door.name; size: Theme.textTitle }
            Label { Layout.alignment: Qt.AlignCenter; key: "tx_pastime_" + door.name + "Note"; size: Theme.textSmall; ink: Theme.muted }
        }
        TapArea { id: area; part: door.part }
    }

    component Hall: Card {
        id: hall

        required property Part part
        property alias pictureKey: picture.key
        property alias titleKey: title.key
        property alias noteKey: note.key

        Layout.fillHeight: true
        Layout.maximumHeight: 180
        implicitHeight: 156
        color: Theme.ink
        border.color: Theme.ink
        scale: hallArea.down ? 0.98 : 1

        Picture { id: picture; anchors { fill: parent; margins: 3 } cover: true }
        Plaque {
            x: 42; y: hall.height - 112; width: 124; height: 54

            Label { id: title; anchors.centerIn: parent; size: Theme.textTitle; ink: Theme.card }
        }
        Tag { id: note; x: 14; y: hall.height - 48; colour: Theme.inkLight }
        TapArea { id: hallArea; part: hall.part }
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: 12

        RowLayout {
            Layout.preferredHeight: 250 + 60 * Theme.tall
            Layout.maximumHeight: 400
            spacing: Theme.gap

            Door { part: view.panel.btnDrink; name: "drink" }
            Door { part: view.panel.btnTalk; name: "talk" }
            Door { part: view.panel.btnBet; name: "bet" }
        }
        Hall { part: view.panel.btnBanquet; pictureKey: "pastime_banquet"; titleKey: "tx_banquet_title"; noteKey: "tx_banquet_note" }
        Hall { part: view.panel.btnPoetry; pictureKey: "pastime_poetry"; titleKey: "tx_poetry_title"; noteKey: "tx_poetry_note" }
        Amount { part: view.panel.money_text }
    }
}
