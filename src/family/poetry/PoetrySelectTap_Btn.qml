import QtQuick

View {
    implicitHeight: Theme.touch

    ActionButton { anchors.fill: parent; part: panel.btn; colour: Theme.slate; textSize: Theme.textLarge }
}
