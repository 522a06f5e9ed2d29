pragma ComponentBehavior: Bound

import QtQuick
import Ledger.Engine

// The burst of light over a leaf that has just gained a level.
Item {
    id: burst

    required property Part part
    readonly property int sparks: 8

    visible: part.checked
    opacity: 1 - Math.pow(part.value, 3)

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        scale: 0.6 + 0.8 * burst.part.value
        color: Theme.alpha(Theme.goldLight, 0.45)
        border.color: Theme.gold
        border.width: 4
    }
    Repeater {
        model: burst.sparks

        Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * index / burst.sparks
            readonly property real reach: burst.width * 0.75 * Math.sqrt(burst.part.value)

            x: (burst.width - size) / 2 + reach * Math.cos(angle)
            y: (burst.height - size) / 2 + reach * Math.sin(angle)
            key: "icon_star"
            size: 24
        }
    }
}
