import QtQuick

// The root of a plot's view: a card with a picture of the plot on a patch of sky.
View {
    id: plot

    property alias picture: picture.part
    property alias pictureKey: picture.key

    implicitHeight: 288

    Card {
        anchors.fill: parent

        Rectangle { x: 6; y: 6; width: parent.width - 12; height: 184; radius: 5; color: Theme.alpha(Theme.water, 0.3) }
    }
    Picture { id: picture; x: 10; y: 30; width: plot.width - 20; height: 160; visible: true }
}
