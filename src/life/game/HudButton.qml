import QtQuick

View {
    id: view

    implicitWidth: 70
    implicitHeight: 72

    IconButton {
        anchors.centerIn: parent
        part: view.panel.button
        size: 54

        RedPoint { y: 0; part: view.panel.redPoint }
    }
}
