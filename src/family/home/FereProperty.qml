import QtQuick

// A spouse's property: its emblem and its name.
Row {
    property alias emblem: picture.part
    property alias name: label.part
    property alias size: picture.size

    spacing: 3

    Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; size: 30 }
    Label { id: label; anchors.verticalCenter: parent.verticalCenter }
}
