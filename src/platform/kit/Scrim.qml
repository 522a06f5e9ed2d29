import QtQuick

// Darkens what lies under a sheet and keeps the pointer from it.
Rectangle {
    id: scrim

    signal tapped

    anchors.fill: parent
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        onClicked: scrim.tapped()
        onWheel: wheel => wheel.accepted = true
    }
}
