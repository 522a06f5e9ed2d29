import QtQuick
import QtQuick.Layouts

// A rule across a layout, with a heading in its middle if it is given a key.
RowLayout {
    property alias key: heading.key

    Layout.fillWidth: true
    spacing: heading.visible ? Theme.gap : 0

    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }
    Label { id: heading; visible: text !== ""; ink: Theme.muted }
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }
}
