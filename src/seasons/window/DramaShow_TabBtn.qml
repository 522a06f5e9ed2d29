import QtQuick

View {
    implicitHeight: 56

    TabButton { anchors.fill: parent; part: panel.btn; textSize: Theme.textBody }
}
