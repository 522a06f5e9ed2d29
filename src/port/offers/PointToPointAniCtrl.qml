pragma ComponentBehavior: Bound

import QtQuick

// Coins that burst from the middle, tremble, and fly to their target one by one.
View {
    id: root

    readonly property real seconds: panel.ani.value * 3.6
    readonly property point target: panel.toPurse.shown ? Qt.point(358, 38) : Qt.point(166, height - 80)

    Repeater {
        model: root.panel.createCount.value

        Picture {
            readonly property point spread: Qt.point(Math.random() * 240 - 120, Math.random() * 240 - 120)
            readonly property real flightSeconds: 0.5 + 1.5 * Math.random()
            readonly property real burst: Math.min(1, root.seconds / 0.64)
            readonly property real flight: Math.max(0, (root.seconds - 1.54) / flightSeconds)
            readonly property real tremble: 2 * Math.sin(root.seconds * 20 + spread.x)

            x: (root.width / 2 + spread.x * burst) * (1 - flight) + root.target.x * flight - size / 2
            y: (root.height / 2 + spread.y * burst + tremble) * (1 - flight) + root.target.y * flight - size / 2
            visible: flight < 1
            key: "port_money"
            size: 44
        }
    }
}
