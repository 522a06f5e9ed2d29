import QtQuick

// The calling that a business belongs to, as a small seal.
Rectangle {
    property alias part: word.part

    implicitWidth: 30
    implicitHeight: 30
    visible: part.shown
    radius: 5
    color: Theme.slate

    Label { id: word; anchors.centerIn: parent; size: Theme.textSmall + 1; ink: Theme.card }
}
