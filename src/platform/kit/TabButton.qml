import QtQuick
import QtQuick.Layouts

// One of a row of tabs: lit while its button is checked. A tab's part carries the scale to draw it at, the chosen
// one larger; it takes that much more of the row, so that it covers none of its neighbours.
ActionButton {
    readonly property real grown: part && part.value > 0 ? part.value : 1

    Layout.fillWidth: true
    Layout.preferredWidth: grown // so that the tabs of a row are equally wide, but for the chosen one
    implicitHeight: 54 * grown
    textSize: Math.round((Theme.textLarge - 2) * grown)
    colour: part.checked ? Theme.cinnabar : Theme.muted
}
