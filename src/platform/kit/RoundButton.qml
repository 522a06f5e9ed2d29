import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// A small round button with a glyph: icon_close, icon_back, icon_help, icon_plus, icon_minus.
Rectangle {
    id: button

    required property Part part
    property string iconKey
    property color colour: Theme.slate
    property real size: 46

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size
    visible: part !== null && part.shown
    radius: width / 2
    color: part && part.enabled ? colour : Theme.disabled
    border.color: Qt.darker(color, 1.35)
    border.width: 2
    scale: area.down ? 0.9 : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    Picture { anchors.centerIn: parent; key: button.iconKey; size: button.size * 0.62 }
    TapArea { id: area; part: button.part }
}
