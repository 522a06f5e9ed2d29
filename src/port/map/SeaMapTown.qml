import QtQuick

// A harbour town, or the mist that hides it. The map writes its name.
View {
    id: view

    Item {
        x: view.panel.place.values[0]
        y: view.panel.place.values[1]

        Picture { x: -48; y: -66; part: view.panel.portImg; size: 96 }
        Picture { x: -55; y: -55; visible: !view.panel.isOpen.shown; key: "port_mist"; size: 110 }
    }
}
