import QtQuick

View {
    implicitHeight: 46

    Card { anchors.fill: parent; color: Theme.paper }
    Label { x: 110; height: parent.height; part: panel.txIndex; size: Theme.textLarge; ink: Theme.cinnabar }
    Label { x: 160; height: parent.height; part: panel.txName; size: Theme.textLarge }
}
