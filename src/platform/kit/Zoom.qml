import QtQuick

// Makes its target swell and shrink while it runs, and leaves it at its own size when it stops.
SequentialAnimation {
    id: zoom

    required property Item target
    readonly property int playTime: 500

    loops: Animation.Infinite
    onStopped: target.scale = 1

    NumberAnimation { target: zoom.target; property: "scale"; from: 1; to: 1.083; duration: zoom.playTime }
    NumberAnimation { target: zoom.target; property: "scale"; to: 1; duration: zoom.playTime }
}
