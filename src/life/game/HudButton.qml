import QtQuick

View {
    implicitWidth: 70
    implicitHeight: 72

    IconButton {
        anchors.centerIn: parent
        part: panel.button
        size: 54

        RedPoint { y: 0; part: panel.redPoint }
    }
}
