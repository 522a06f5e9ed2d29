import QtQuick

View {
    id: view

    implicitHeight: Theme.touch

    ActionButton { anchors.fill: parent; part: view.panel.btn; colour: Theme.slate; textSize: Theme.textLarge }
}
