import QtQuick

// Darkens what lies under a sheet and keeps the pointer from it.
Rectangle {
    anchors.fill: parent
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
}
