import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// The root of an ordinary row's view: a card with its content side by side. Give `tapPart` to make all of it a button.
View {
    id: root

    default property alias content: row.data
    property Part tapPart
    property alias chosen: card.chosen

    implicitHeight: Math.max(Theme.touch, row.implicitHeight + 16)
    children: [
        Card {
            id: card

            anchors.fill: parent
            color: area.down ? Theme.well : Theme.card

            TapArea { id: area; part: root.tapPart }
        },
        RowLayout {
            id: row

            anchors.fill: parent
            anchors.margins: 8
            anchors.rightMargin: 12
            spacing: 12
        }
    ]
}
