import QtQuick

// A lacquered board with a fine inner line: the face of buttons and titles.
Rectangle {
    radius: Theme.radius
    color: Theme.cinnabar
    border.color: Qt.darker(color, 1.35)
    border.width: 2

    Rectangle {
        anchors.fill: parent
        anchors.margins: 5
        radius: Math.max(2, parent.radius - 4)
        color: Theme.none
        border.color: Theme.alpha(Theme.card, 0.4)
    }
}
