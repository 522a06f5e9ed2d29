import QtQuick
import QtQuick.Layouts

// A line of a ledger: what it is on the left, its value on the right.
RowLayout {
    property alias labelKey: caption.key
    property alias label: caption.text
    property alias part: value.part
    property alias text: value.text
    property alias ink: value.ink

    Layout.fillWidth: true
    visible: !part || part.shown
    spacing: Theme.gap

    Label { id: caption; ink: Theme.muted }
    Label { id: value; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
}
