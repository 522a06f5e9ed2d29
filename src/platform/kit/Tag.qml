import QtQuick

// A word or two on a small coloured pill.
Rectangle {
    property alias part: label.part
    property alias key: label.key
    property alias text: label.text
    property color colour: Theme.slate

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 26
    visible: !part || part.shown
    radius: height / 2
    color: Theme.toneOf(part, colour)

    Label { id: label; anchors.centerIn: parent; size: Theme.textSmall; color: Theme.card }
}
