pragma ComponentBehavior: Bound

import QtQuick

// Coins that tumble through the whole of its parent while `progress` runs from 0 to 1.
Item {
    id: rain

    property real progress
    property int coins: 20

    anchors.fill: parent

    Repeater {
        model: rain.coins

        Picture {
            required property int index
            // Irrational steps scatter the coins evenly, and the same way every time.
            readonly property real delay: (index * 0.4142) % 1 * 0.55
            readonly property real fallen: Math.max(0, Math.min(1, (rain.progress - delay) / 0.45))

            x: (index * 0.618 + 0.1) % 1 * (rain.width - size)
            // It stays within the rain's area, fading in as it sets off and out as it lands, so that a rain kept
            // within a clipped area shows no coin cut flat at its edges.
            y: fallen * fallen * (rain.height - size)
            visible: fallen > 0 && fallen < 1
            opacity: Math.max(0, Math.min(1, y / size, (rain.height - size - y) / size))
            key: "icon_coin"
            size: 28 + index % 3 * 8
            rotation: fallen * (index % 2 ? 300 : -300)
        }
    }
}
