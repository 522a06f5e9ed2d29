pragma ComponentBehavior: Bound

import QtQuick
import Ledger.Engine

// The dimmer of a ui::Mask: dark but for the area of the lifted nodes, at which a hand points. It takes no taps; the
// engine refuses those outside. `lit` is that area, and is empty while nothing is lifted.
Item {
    id: spotlight

    property bool dims: true
    property bool points: true
    property rect lit
    readonly property bool hasTarget: lit.width > 0

    function follow() {
        let left = width, top = height, right = 0, bottom = 0
        for (const item of Stage.liftedItems()) {
            Stage.reveal(item)
            const area = mapFromItem(item, 0, 0, item.width, item.height)
            left = Math.min(left, area.left - 4)
            top = Math.min(top, area.top - 4)
            right = Math.max(right, area.right + 4)
            bottom = Math.max(bottom, area.bottom + 4)
        }
        lit = right > left ? Qt.rect(Math.round(left), Math.round(top), Math.round(right - left), Math.round(bottom - top)) : Qt.rect(0, 0, 0, 0)
    }

    anchors.fill: parent

    // The lifted items may be moving, or not made yet.
    FrameAnimation { running: spotlight.visible; onTriggered: spotlight.follow() }

    Repeater {
        model: spotlight.dims ? 4 : 0

        // Above, below, left and right of the lit area.
        Rectangle {
            required property int index
            readonly property rect lit: spotlight.lit

            x: index === 3 ? lit.right : 0
            y: [0, lit.bottom, lit.top, lit.top][index]
            width: [spotlight.width, spotlight.width, lit.left, spotlight.width - lit.right][index]
            height: [lit.top, spotlight.height - lit.bottom, lit.height, lit.height][index]
            color: Theme.scrim
        }
    }
    Rectangle {
        x: spotlight.lit.x - 2
        y: spotlight.lit.y - 2
        width: spotlight.lit.width + 4
        height: spotlight.lit.height + 4
        visible: spotlight.hasTarget
        radius: 6
        color: Theme.none
        border.color: Theme.goldLight
        border.width: 3
    }
    Picture {
        id: hand

        readonly property bool below: spotlight.lit.bottom + height < spotlight.height
        property real bob

        x: spotlight.lit.x + (spotlight.lit.width - width) / 2
        y: below ? spotlight.lit.bottom - 18 + bob : spotlight.lit.top - height + 18 - bob
        visible: spotlight.hasTarget && spotlight.points
        rotation: below ? 0 : 180
        key: "icon_hand"

        SequentialAnimation on bob {
            running: hand.visible
            loops: Animation.Infinite

            NumberAnimation { to: 12; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 450; easing.type: Easing.InOutSine }
        }
    }
}
