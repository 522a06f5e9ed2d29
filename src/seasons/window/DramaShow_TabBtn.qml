import QtQuick

View {
    id: view

    implicitHeight: 56

    TabButton { anchors.fill: parent; part: view.panel.btn; textSize: Theme.textBody }
}
