import QtQuick

View {
    readonly property bool today: panel.btnDetail.checked

    implicitHeight: 136

    Card { anchors.fill: parent; chosen: today; color: today ? Theme.goldLight : Theme.card }
    Label {
        x: 4
        y: 6
        width: parent.width - 8
        part: panel.txTitle
        size: Theme.textSmall
        ink: today ? Theme.cinnabar : Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    Picture {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        part: panel.icon
        size: panel.btnGet.shown ? 40 : 68
        opacity: panel.iconGot.shown ? 0.5 : 1
    }
    Label {
        x: 4
        y: picture.y + picture.height + (panel.btnGet.shown ? -1 : 4)
        width: parent.width - 8
        part: panel.txReward
        size: Theme.textSmall + 1
        horizontalAlignment: Text.AlignHCenter
    }
    Picture { x: parent.width - 56; y: 48; visible: panel.iconGot.shown; key: "calendar_stamp"; size: 52 }
    Item {
        width: parent.width
        height: panel.btnGet.shown ? 80 : parent.height

        TapArea { part: panel.btnDetail }
    }
    ActionButton { x: 6; y: parent.height - 41; width: parent.width - 12; height: 36; part: panel.btnGet; textSize: Theme.textSmall + 1 }
}
