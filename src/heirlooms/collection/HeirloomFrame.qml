pragma ComponentBehavior: Bound

import QtQuick

// An heirloom's picture in the colour of its grade, with its stars along the foot. `parts` are a HeirloomCard's.
Rectangle {
    id: frame

    required property var parts
    property real size: 110
    readonly property color gradeColour: [Theme.line, Theme.muted, Theme.jade, Theme.slate, Theme.gold][parts.starLv.value]

    implicitWidth: size
    implicitHeight: size
    radius: 12
    color: Qt.tint(Theme.card, Theme.alpha(gradeColour, 0.22))
    border.color: gradeColour
    border.width: 4

    Picture { anchors.fill: parent; anchors.margins: 5; visible: frame.parts.starLv.value === 4; key: "heirloom_rays" }
    Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -frame.size * 0.06; part: frame.parts.icon; size: frame.size * 0.7 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.height - height - 6
        visible: frame.parts.stars.shown

        Repeater {
            model: frame.parts.stars.to

            Picture {
                required property int index

                key: index < frame.parts.stars.value ? "icon_star" : "icon_star_empty"
                size: frame.size * 0.16
            }
        }
    }
}
