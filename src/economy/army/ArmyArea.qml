import QtQuick

View {
    id: view

    implicitWidth: 124
    implicitHeight: 136
    scale: area.down ? 0.94 : 1

    Picture { x: 92; y: 6; part: view.panel.imgFlag; size: 46 }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; part: view.panel.icon; size: 116 }
    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        part: view.panel.txName
        colour: view.panel.btn.enabled ? Theme.ink : view.panel.objAttackLine.shown ? Theme.cinnabar : Theme.jade
    }
    Thumbnail { x: -6; y: 4; visible: view.panel.objAttackLine.shown; key: "army_swords"; size: 54; round: true; border.color: Theme.cinnabar; border.width: 2 }
    TapArea { id: area; part: view.panel.btn }
}
