import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// A picture on a medallion with a caption under it, as on the main menu.
Item {
    id: button

    required property Part part
    property string iconKey
    property string labelKey
    property real size: 64
    property bool locked: false

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size + 8
    implicitHeight: size + (caption.visible ? 16 : 0)
    visible: part.shown
    scale: area.down ? 0.93 : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: button.size
        height: width
        radius: width / 2
        color: button.part.checked ? Theme.goldLight : Theme.card
        border.color: Theme.ink
        border.width: 2

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: caption.visible ? -3 : 0
            path: button.part.picture !== "" ? button.part.picture : Stage.picture(button.iconKey)
            grey: button.locked || button.part.grey || !button.part.enabled
            opacity: grey ? 0.6 : 1
            size: button.size * 0.74
        }
        Picture { x: -2; y: -2; visible: button.locked; key: "icon_lock"; size: 30 }
    }
    Tag {
        id: caption

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        visible: text !== ""
        text: button.part.text !== "" ? button.part.text : Stage.text(button.labelKey)
        colour: button.locked ? Theme.muted : Theme.ink
    }
    TapArea { id: area; part: button.part }
}
