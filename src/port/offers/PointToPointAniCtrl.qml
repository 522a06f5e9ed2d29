pragma ComponentBehavior: Bound

import QtQuick

// Coins that burst from the middle, tremble, and fly to their target one by one.
View {
    id: root

    readonly property var flight: panel.flight.values
    readonly property point purse: Qt.point(358, 38)
    readonly property point portButton: Qt.point(166, height - 80)

    // A coin's number; 0 for one that has just landed, while the repeater catches up.
    function value(index: int): real {
        return flight[index] ?? 0
    }

    Repeater {
        model: Math.floor(root.flight.length / 5)

        Picture {
            required property int index
            readonly property int at: 5 * index
            readonly property real flown: root.value(at + 2)
            readonly property point target: root.value(at + 4) > 0 ? root.purse : root.portButton

            x: (root.width / 2 + root.value(at)) * (1 - flown) + target.x * flown - size / 2
            y: (root.height / 2 + root.value(at + 1)) * (1 - flown) + target.y * flown - size / 2
            scale: root.value(at + 3)
            key: "port_money"
            size: 44
        }
    }
}
