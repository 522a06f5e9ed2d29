import QtQuick

// One entry of the calendar, lit from its day on, with its claim button while it is open.
View {
    id: view

    readonly property bool today: panel.btnDetail.checked
    // A day's words are lit along with it; an extra reward's keep their colour.
    property bool lightsWords: true
    readonly property bool wordsLit: today && lightsWords

    // The two weeks fill a tall screen.
    implicitHeight: 136 + 22 * Theme.tall

    Card { anchors.fill: parent; chosen: view.today; color: view.today ? Theme.goldLight : Theme.card }
    Label {
        x: 4
        y: 6
        width: parent.width - 8
        part: view.panel.txTitle
        size: Theme.textSmall
        ink: view.wordsLit ? Theme.cinnabar : Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        id: picture

        readonly property real size: (view.panel.btnGet.shown ? 40 : 68) + 18 * Theme.tall

        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: size
        height: size
        opacity: view.panel.iconGot.shown ? 0.5 : 1

        Picture { anchors.centerIn: parent; visible: !view.panel.starLv.shown; part: view.panel.icon; size: picture.size }
        // An heirloom in the frame of its grade.
        HeirloomFrame {
            anchors.centerIn: parent
            visible: view.panel.starLv.shown
            parts: ({ icon: view.panel.icon, starLv: view.panel.starLv, stars: { shown: false, to: 0, value: 0 } })
            size: picture.size
        }
    }
    Label {
        x: 4
        y: picture.y + picture.height + (view.panel.btnGet.shown ? -1 : 4)
        width: parent.width - 8
        part: view.panel.txReward
        size: Theme.textSmall + 1
        ink: view.wordsLit ? Theme.cinnabar : Theme.ink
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
