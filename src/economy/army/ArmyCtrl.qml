pragma ComponentBehavior: Bound

import QtQuick
import Ledger.Engine

View {
    id: map

    // Where the camp and the areas lie, as shares of the map's size.
    readonly property point home: Qt.point(0.45, 0.86)
    readonly property var sites: [Qt.point(0.16, 0.74), Qt.point(0.75, 0.78), Qt.point(0.16, 0.45), Qt.point(0.5, 0.5),
        Qt.point(0.85, 0.52), Qt.point(0.72, 0.23), Qt.point(0.31, 0.17)]

    clip: true

    // The map is drawn for the tallest screen; a 9:16 one shows the middle of it, from the hills to the coast, and
    // the areas keep their shares of whatever height there is.
    Picture {
        anchors.centerIn: parent
        width: Math.max(parent.width, parent.height * 540 / 900)
        height: width * 900 / 540
        key: "army_map"
    }

    Repeater {
        model: map.panel.listAreas.rows

        Item {
            id: area

            required property Part row
            required property int index
            readonly property point site: map.sites[index]
            readonly property var parts: row.parts
            property real march

            anchors.fill: parent

            NumberAnimation on march { running: area.parts.objAttackLine.visible; loops: Animation.Infinite; from: 0; to: 1; duration: 700 }

            // The army's trail from the camp.
            Repeater {
                id: trail

                model: area.parts.objAttackLine.shown ? 12 : 0

                Rectangle {
                    required property int index
                    readonly property real along: (index + area.march) / trail.count

                    x: map.width * (map.home.x + (area.site.x - map.home.x) * along) - radius
                    y: map.height * (map.home.y + (area.site.y - map.home.y) * along) - radius
                    width: 10
                    height: 10
                    radius: 5
                    color: Theme.cinnabar
                }
            }
            Slot { x: map.width * area.site.x - width / 2; y: map.height * area.site.y - height / 2; part: area.row }
        }
    }

    Item {
        x: map.width * map.home.x - width / 2
        y: map.height * map.home.y - height / 2
        width: 124
        height: 136
        scale: camp.down ? 0.94 : 1

        Picture { anchors.horizontalCenter: parent.horizontalCenter; key: "army_home"; size: 116 }
        Tag { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; key: "tx_ui_armyLocalName"; colour: Theme.cinnabar }
        TapArea { id: camp; part: map.panel.armyArea_Local }
    }
}
