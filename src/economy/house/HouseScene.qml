import QtQuick
import QtQuick.Layouts

// A house in its landscape, framed, with its name on a board. The house's picture keeps its own height, where a taller
// frame would crop its sides and its sun; the room above it is sky.
Item {
    id: frame

    property alias picture: scene.part
    property alias name: caption.part
    readonly property real houseHeight: 336

    Layout.fillWidth: true

    Picture {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
        // Reaches under the house, so that no seam shows between the two.
        height: frame.height - frame.houseHeight + 8
        visible: frame.height > frame.houseHeight + 4
        cover: true
        key: "house_sky"
    }
    Picture {
        id: scene

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
        height: Math.min(frame.height - 4, frame.houseHeight)
        cover: true
    }
    Rectangle { anchors.fill: parent; radius: 5; color: Theme.none; border.color: Theme.ink; border.width: 2.5 }
    Plaque {
        x: 10
        y: 10
        width: caption.implicitWidth + 30
        height: 42
        color: Theme.ink

        Label { id: caption; anchors.centerIn: parent; ink: Theme.goldLight }
    }
}
