pragma ComponentBehavior: Bound

import QtQuick

// Coins that spring from an open business every now and then.
Item {
    id: pour

    property bool running
    property real progress: 1

    visible: running && progress < 1

    Timer {
        interval: 1000
        running: pour.running
        repeat: true
        onTriggered: {
            flight.restart()
            interval = flight.duration + 2000 * Math.random()
        }
    }
    NumberAnimation { id: flight; target: pour; property: "progress"; from: 0; to: 1; duration: 1100 }
    Repeater {
        model: [-52, -20, 18, 48]

        Picture {
            required property int modelData

            x: modelData * pour.progress - width / 2
            y: (150 - Math.abs(modelData)) * pour.progress * (1.3 * pour.progress - 1.5)
            key: "icon_coin"
            size: 24
            opacity: Math.min(1, 6 * pour.progress, 3 * (1 - pour.progress))
        }
    }
}
