import QtQuick
import QtQuick.Layouts

// An area that scrolls up and down when its content is too high, and then shows where it is. While it scrolls, its bar
// has a lane of its own at the right, so that it covers no content; lay the content out in contentWidth.
Flickable {
    id: scroller

    // Decided a moment after interactive, not bound to it: the lane narrows the content, which makes it higher, which is
    // what interactive reads. Narrower content is never lower, so the choice settles at once.
    property bool showsBar: false
    readonly property int barLane: showsBar ? Theme.gap : 0

    function placeBar() {
        showsBar = interactive
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: contentHeight
    contentWidth: width - barLane
    interactive: contentHeight + topMargin + bottomMargin > height + 1
    clip: interactive
    boundsBehavior: Flickable.StopAtBounds
    onContentHeightChanged: if (!moving) contentY = Math.max(-topMargin, Math.min(contentY, contentHeight + bottomMargin - height))
    onInteractiveChanged: Qt.callLater(placeBar) // qmllint disable type
    Component.onCompleted: placeBar()

    Rectangle {
        parent: scroller
        x: scroller.width - width
        y: scroller.visibleArea.yPosition * scroller.height
        width: 4
        height: scroller.visibleArea.heightRatio * scroller.height
        radius: 2
        visible: scroller.interactive
        color: Theme.alpha(Theme.muted, 0.6)
    }
}
