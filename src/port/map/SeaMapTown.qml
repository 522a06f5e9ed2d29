import QtQuick

// A harbour town with its name, or the mist that hides it.
View {
    Item {
        x: panel.place.values[0]
        y: panel.place.values[1]

        Picture { x: -48; y: -66; part: panel.portImg; size: 96 }
        Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 20; part: panel.title; colour: Theme.cinnabar }
        Picture { x: -55; y: -55; visible: !panel.isOpen.shown; key: "port_mist"; size: 110 }
    }
}
