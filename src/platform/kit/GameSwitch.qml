import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// A labelled switch for a ui::Toggle, or for any button that says with `checked` whether it is on.
Item {
    id: control

    required property Part part
    property alias labelKey: label.key

    Layout.fillWidth: true
    implicitWidth: label.implicitWidth + track.width + Theme.gap
    implicitHeight: Theme.touch
    visible: part.shown

    Label { id: label; anchors.verticalCenter: parent.verticalCenter; size: Theme.textLarge - 2 }
    Rectangle {
        id: track

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 40
        radius: 20
        color: control.part.checked ? Theme.jade : Theme.disabled

        Rectangle {
            x: control.part.checked ? 40 : 4
            y: 4
            width: 32
            height: 32
            radius: 16
            color: Theme.card

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
    TapArea { part: control.part }
}
