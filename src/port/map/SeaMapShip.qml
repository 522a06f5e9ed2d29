import QtQuick

// A junk afloat at this item's origin. It comes about with its route, and the larger its squadron the grander it is.
Item {
    id: ship

    property real heading
    property int ships
    property bool underWay
    property real swell
    readonly property real radians: heading * Math.PI / 180
    // One picture for each number of ships up to ten; a larger squadron shows the last.
    readonly property int pictures: 10
    readonly property int grade: Math.max(0, Math.min(ships, pictures) - 1)
    property real facing: Math.cos(radians) < 0 ? -1 : 1

    Behavior on facing { NumberAnimation { duration: 2 * Theme.motion } }

    Picture { x: -40; y: -40; visible: ship.underWay; rotation: ship.heading; key: "port_wake"; size: 80 }
    Picture {
        id: hull

        x: -size / 2
        y: -size * 0.8 + ship.swell
        key: "port_ship_" + ship.grade
        size: 48 + 3 * ship.grade
        transform: [
            Rotation { origin.x: hull.size / 2; origin.y: hull.size * 0.8; angle: (ship.underWay ? 16 * Math.sin(ship.radians) : 0) + 3 * ship.swell },
            Scale { origin.x: hull.size / 2; xScale: ship.facing }
        ]
    }
}
