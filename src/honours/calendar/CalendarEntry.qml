import QtQuick

View {
    id: view

    readonly property bool today: panel.btnDetail.checked

    // The two weeks fill a tall screen.
    implicitHeight: 136 + 22 * Theme.tall

    Card { anchors.fill: parent; chosen: view.today; color: view.today ? Theme.goldLight : Theme.card }
    Label {
        x: 4
        y: 6
        width: parent.width - 8
        part: view.panel.txTitle
        size: Theme.textSmall
        ink: view.today ? Theme.cinnabar : Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    Picture {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        part: view.panel.icon
        size: (view.panel.btnGet.shown ? 40 : 68) + 18 * Theme.tall
        opacity: view.panel.iconGot.shown ? 0.5 : 1
    }
    Label {
        x: 4
        y: picture.y + picture.height + (view.panel.btnGet.shown ? -1 : 4)
        width: parent.width - 8
        part: view.panel.txReward
        size: Theme.textSmall + 1
        horizontalAlignment: Text.AlignHCenter
    }
    Picture { x: parent.width - 56; y: 48 + 12 * Theme.tall; visible: view.panel.iconGot.shown; key: "calendar_stamp"; size: 52 }
    Item {
        width: parent.width
        height: view.panel.btnGet.shown ? 80 : parent.height

        TapArea { part: view.panel.btnDetail }
    }
    ActionButton { x: 6; y: parent.height - 41; width: parent.width - 12; height: 36; part: view.panel.btnGet; textSize: Theme.textSmall + 1 }
}
