pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Ledger.Engine

// A child's four scores on a diamond: merchant at the top, then clockwise scholar, farmer and artisan.
Item {
    id: radar

    required property Part part
    readonly property real reach: width / 2 - 28

    // A score of 0 still stands a little off the centre, so that a newborn has a shape.
    function corner(axis: int): point {
        const length = reach * (0.08 + 0.92 * (part.values[axis] ?? 0))
        return Qt.point(width / 2 + [0, 1, 0, -1][axis] * length, height / 2 + [-1, 0, 1, 0][axis] * length)
    }

    implicitWidth: 190
    implicitHeight: 190

    Repeater {
        model: 3

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: radar.reach * Math.SQRT2 * (3 - index) / 3
            height: width
            rotation: 45
            antialiasing: true
            color: index === 0 ? Theme.well : Theme.none
            border.color: Theme.line
        }
    }
    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            fillColor: Theme.alpha(Theme.jade, 0.55)
            strokeColor: Theme.jade
            strokeWidth: 2

            PathPolyline { path: Array.from([0, 1, 2, 3, 0], radar.corner) }
        }
    }
    Label { anchors.horizontalCenter: parent.horizontalCenter; key: "tx_ui_merchant" }
    Label { anchors.verticalCenter: parent.verticalCenter; anchors.right: parent.right; key: "tx_ui_scholar" }
    Label { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; key: "tx_ui_farmer" }
    Label { anchors.verticalCenter: parent.verticalCenter; key: "tx_ui_artisan" }
}
