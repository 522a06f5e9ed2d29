import QtQuick

// A harbour town with its name, or the mist that hides it.
View {
    id: view

    Item {
        x: view.panel.place.values[0]
        y: view.panel.place.values[1]

        Picture { x: -48; y: -66; part: view.panel.portImg; size: 96 }
        Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 20; part: view.panel.title; colour: Theme.cinnabar }
        Picture { x: -55; y: -55; visible: !view.panel.isOpen.shown; key: "port_mist"; size: 110 }
    }
}
