import QtQuick

// A spouse's portrait in its own proportions, standing on a line.
Picture {
    size: 260
    implicitWidth: size * 240 / 260

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height
        width: parent.height * 0.86
        height: 4
        radius: 2
        color: Theme.ink
    }
}
