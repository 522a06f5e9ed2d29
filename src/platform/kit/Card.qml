import QtQuick
import QtQuick.Layouts

// A sheet of light paper under a row or a block.
Rectangle {
    property bool chosen: false

    Layout.fillWidth: true
    radius: Theme.radius
    color: Theme.card
    border.color: chosen ? Theme.cinnabar : Theme.line
    border.width: chosen ? 3 : 1.5
}
