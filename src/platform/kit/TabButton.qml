import QtQuick
import QtQuick.Layouts

// One of a row of tabs: lit while its button is checked.
ActionButton {
    Layout.fillWidth: true
    Layout.preferredWidth: 1 // so that the tabs of a row are equally wide
    implicitHeight: 54
    colour: part.checked ? Theme.cinnabar : Theme.muted
}
