import QtQuick
import QtQuick.Layouts

// An area that scrolls up and down when its content is too high, and then shows where it is.
Flickable {
    id: scroller

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: contentHeight
    contentWidth: width
    interactive: contentHeight + topMargin + bottomMargin > height + 1
    clip: interactive
    boundsBehavior: Flickable.StopAtBounds
    onContentHeightChanged: if (!moving) contentY = Math.max(-topMargin, Math.min(contentY, contentHeight + bottomMargin - height))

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
