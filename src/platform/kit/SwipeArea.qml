import QtQuick
import Ledger.Engine

// A ui::DragArea. It draws nothing; `offset` is how far the finger has moved so far.
MouseArea {
    id: area

    required property Part part
    property point start
    readonly property point offset: pressed ? Qt.point(mouseX - start.x, mouseY - start.y) : Qt.point(0, 0)

    visible: part.shown
    onPressed: mouse => start = Qt.point(mouse.x, mouse.y)
    onReleased: mouse => part.drag(mouse.x - start.x, mouse.y - start.y)
    Component.onCompleted: part.attach(area)
}
