pragma ComponentBehavior: Bound

import QtQuick

// A leaf: its picture in a medallion, with a bead around the rim for each level.
View {
    id: leaf

    readonly property bool learnt: !panel.btn.grey

    implicitHeight: 132 + 44 * Theme.tall

    Rectangle {
        x: (medallion.width - leaf.width) / 2 + 4
        anchors.verticalCenter: medallion.verticalCenter
        width: leaf.width - medallion.width - 8
        height: leaf.learnt ? 7 : 3
        radius: height / 2
        visible: leaf.panel.objLink.shown
        color: leaf.learnt ? Theme.gold : Theme.line
    }
    Rectangle {
        id: medallion

        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 98 + 30 * Theme.tall
        height: width
        radius: width / 2
        scale: area.down ? 0.95 : 1
        color: leaf.learnt ? Theme.goldLight : Theme.paper
        border.color: leaf.learnt ? Theme.goldDark : Theme.disabled
        border.width: 3

        Picture { anchors.centerIn: parent; part: leaf.panel.icon; size: 68 + 20 * Theme.tall; opacity: grey ? 0.45 : 1 }
        Repeater {
            model: leaf.panel.sdLevel.value

            Rectangle {
                required property int index
                // Clockwise from the bottom, leaving the corner to the number.
                readonly property real angle: (90 + 30 * index) * Math.PI / 180

                x: medallion.radius + (medallion.radius - 1) * Math.cos(angle) - radius
                y: medallion.radius + (medallion.radius - 1) * Math.sin(angle) - radius
                width: 9
                height: width
                radius: width / 2
                color: Theme.cinnabar
            }
        }
        Rectangle {
            x: parent.width - 28
            y: parent.height - 30
            width: 32
            height: width
            radius: width / 2
            color: leaf.panel.objLock.shown ? Theme.well : leaf.learnt ? Theme.cinnabar : Theme.muted
            border.color: Theme.card
            border.width: 2

            Label { anchors.centerIn: parent; visible: !leaf.panel.objLock.shown; part: leaf.panel.txLevel; size: Theme.textSmall; ink: Theme.card }
            Picture { anchors.centerIn: parent; visible: leaf.panel.objLock.shown; key: "icon_lock"; size: 22 }
        }
        TalentItemAni { anchors.fill: parent; part: leaf.panel.ani }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        part: leaf.panel.txName
        size: Theme.textSmall + 1
        ink: leaf.learnt ? Theme.ink : Theme.muted
    }
    TapArea { id: area; part: leaf.panel.btn }
}
