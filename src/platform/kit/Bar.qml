import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// How far a ui::Gauge has come, with an optional text on it.
Rectangle {
    id: bar

    property Part part
    property real fraction: part ? part.fraction : 0
    property color colour: Theme.jade
    property string text

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: text === "" ? 14 : 26
    visible: !part || part.shown
    radius: height / 2
    color: Theme.well
    border.color: Theme.line

    Rectangle {
        width: Math.max(height, bar.width * bar.fraction)
        height: bar.height
        visible: bar.fraction > 0
        radius: bar.radius
        // Paler under a text, which must be read on both halves.
        color: Theme.alpha(Theme.toneOf(bar.part, bar.colour), bar.text === "" ? 1 : 0.55)
    }
    Label { anchors.centerIn: parent; text: bar.text; size: Theme.textSmall }
}
