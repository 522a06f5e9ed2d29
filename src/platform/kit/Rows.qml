pragma ComponentBehavior: Bound

import QtQuick
import Ledger.Engine

// The rows of a ui::List, each in its own view, in one or more equal columns. It scrolls when it has too little room.
Scroller {
    id: list

    required property Part part
    property int columns: 1
    property int spacing: Theme.gap
    // Whether rows glide to their new places when the list is reordered.
    property bool glide: false
    // What to say while there are no rows.
    property string emptyKey
    readonly property string scrollRequest: part.state
    // The row asked for is kept in view while the rows settle, which goes on after their making when rows hold rows
    // of their own, until the player moves the list.
    property bool keepsRequest: false

    function scroll() {
        if (scrollRequest === "")
            return
        grid.forceLayout()
        Stage.reveal(repeater.itemAt(part.value))
    }

    function scrollSoon() {
        Qt.callLater(scroll) // qmllint disable type
    }

    visible: part.shown
    contentHeight: empty.visible ? 120 : grid.height
    onScrollRequestChanged: {
        keepsRequest = true
        scrollSoon()
    }
    onMovementStarted: keepsRequest = false
    // Rows made a few frames after the list move the one asked for.
    onContentHeightChanged: if (keepsRequest || Stage.making()) scrollSoon()
    onHeightChanged: if (keepsRequest || Stage.making()) scrollSoon()
    Component.onCompleted: {
        part.attach(list)
        keepsRequest = scrollRequest !== ""
        scrollSoon()
    }

    Grid {
        id: grid

        columns: list.columns
        spacing: list.spacing
        move: Transition {
            id: glide

            enabled: list.glide

            SequentialAnimation {
                // A row that climbs passes over those that it overtakes, rather than through them.
                PropertyAction { property: "z"; value: glide.ViewTransition.destination.y < glide.ViewTransition.item.y ? 1 : 0 }
                NumberAnimation { properties: "x,y"; duration: 2 * Theme.motion; easing.type: Easing.InOutQuad }
                PropertyAction { property: "z"; value: 0 }
            }
        }

        Repeater {
            id: repeater

            model: list.part.rows

            Slot {
                required property Part row

                width: (list.contentWidth - (list.columns - 1) * list.spacing) / list.columns
                part: row
            }
        }
    }
    Label {
        id: empty

        width: list.contentWidth
        height: 120
        visible: list.part.count === 0 && list.emptyKey !== ""
        key: list.emptyKey
        horizontalAlignment: Text.AlignHCenter
        ink: Theme.muted
    }
}
