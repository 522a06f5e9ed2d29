import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// Places a GradeBadge, which turns edge-on halfway through the animation, where its level changes.
Slot {
    id: slot

    required property Part animator
    // How much it grows meanwhile; below 0 it shrinks.
    property real swell: -0.25

    Layout.alignment: Qt.AlignHCenter
    scale: 1 + swell * Math.sin(Math.PI * animator.value)
    transform: Scale { origin.x: slot.width / 2; xScale: Math.abs(Math.cos(Math.PI * slot.animator.value)) }
}
