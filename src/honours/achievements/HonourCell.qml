import QtQuick
import Ledger.Engine

// The root of a cell in a grid of honours: a medal over a name.
View {
    id: cell

    required property Part icon
    required property Part name
    required property Part tapPart

    implicitWidth: 110
    implicitHeight: 128
    scale: area.down ? 0.95 : 1

    Medal { anchors.horizontalCenter: parent.horizontalCenter; icon: cell.icon; size: 100 }
    Label {
        anchors.bottom: parent.bottom
        width: parent.width
        part: cell.name
        size: Theme.textSmall + 1
        ink: cell.icon.grey ? Theme.muted : Theme.ink
        horizontalAlignment: Text.AlignHCenter
    }
    TapArea { id: area; part: cell.tapPart }
}
