import QtQuick
import Ledger.Engine

// The dot that asks for attention, at the top right corner of its parent.
Rectangle {
    required property Part part

    x: parent.width - 15
    y: -3
    width: 18
    height: 18
    radius: 9
    visible: part.shown
    color: Qt.lighter(Theme.cinnabar, 1.25)
    border.color: Theme.card
    border.width: 2
}
