import QtQuick
import Ledger.Engine

// Makes its parent tappable for a ui::Button, over at least the smallest touch area. It draws nothing; `down` says
// when to look pressed.
MouseArea {
    id: area

    required property Part part
    readonly property bool down: containsPress && part.canUse()

    anchors.centerIn: parent
    width: Math.max(parent.width, Theme.touch)
    height: Math.max(parent.height, Theme.touch)
    visible: part !== null && part.shown
    cursorShape: part && part.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: part.tap()
    Component.onCompleted: if (part) part.attach(area)
}
