import QtQuick
import QtQuick.Layouts

// A picture on a small mat, as at the head of a row.
Rectangle {
    property alias part: picture.part
    property alias key: picture.key
    property real size: 80
    property bool round: false

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size
    radius: round ? width / 2 : Theme.radius
    color: Theme.well

    Picture {
        id: picture

        anchors.fill: parent
        anchors.margins: parent.width * (parent.round ? 0.12 : 0.05)
    }
}
