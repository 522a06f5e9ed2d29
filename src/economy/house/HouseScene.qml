import QtQuick
import QtQuick.Layouts

// A house in its landscape, framed, with its name on a board.
Item {
    property alias picture: scene.part
    property alias name: caption.part

    Layout.fillWidth: true

    Picture { id: scene; anchors.fill: parent; anchors.margins: 2; cover: true }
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
