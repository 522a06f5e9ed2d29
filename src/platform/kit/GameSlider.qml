import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// A ui::Slider: a track with a coin to push along it.
MouseArea {
    id: slider

    required property Part part
    readonly property real inset: 20

    function follow(x: real) {
        const fraction = Math.max(0, Math.min(1, (x - inset) / (width - 2 * inset)))
        part.slide(fraction === 1 ? part.to : part.from + fraction * (part.to - part.from))
    }

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: Theme.touch
    visible: part.shown
    opacity: part.enabled ? 1 : 0.5
    preventStealing: true
    onPressed: mouse => follow(mouse.x)
    onPositionChanged: mouse => follow(mouse.x)
    Component.onCompleted: part.attach(slider)

    Bar {
        id: track

        x: slider.inset
        anchors.verticalCenter: parent.verticalCenter
        width: slider.width - 2 * slider.inset
        fraction: slider.part.fraction
        colour: Theme.cinnabar
    }
    Picture {
        x: track.x + track.width * track.fraction - width / 2
        anchors.verticalCenter: parent.verticalCenter
        key: "icon_coin"
        size: 42
        scale: slider.pressed ? 1.15 : 1
    }
}
