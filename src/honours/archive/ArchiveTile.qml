import QtQuick
import Ledger.Engine

// The root of a tile that shows a thing by its picture and name.
View {
    id: view

    property alias picture: image.part
    property alias name: label.part
    required property Part tapPart

    implicitHeight: 120 + 24 * Theme.tall

    Card { anchors.fill: parent; color: area.down ? Theme.well : Theme.card }
    Picture { id: image; anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: parent.height - 44 }
    Label { id: label; x: 4; y: parent.height - 34; width: parent.width - 8; horizontalAlignment: Text.AlignHCenter }
    TapArea { id: area; part: view.tapPart }
}
