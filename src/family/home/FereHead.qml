import QtQuick
import QtQuick.Layouts

// A spouse's head on a mat, down to its lower edge.
Rectangle {
    property alias part: picture.part
    property real size: 84

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size
    radius: Theme.radius
    color: Theme.well

    Picture { id: picture; anchors.fill: parent }
}
