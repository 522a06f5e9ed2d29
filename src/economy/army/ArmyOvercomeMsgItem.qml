import QtQuick

View {
    id: view

    implicitHeight: 46

    Card { anchors.fill: parent; color: Theme.paper }
    Label { x: 110; height: parent.height; part: view.panel.txIndex; size: Theme.textLarge; ink: Theme.cinnabar }
    Label { x: 160; height: parent.height; part: view.panel.txName; size: Theme.textLarge }
}
