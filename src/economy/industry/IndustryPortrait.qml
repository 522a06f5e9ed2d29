import QtQuick
import QtQuick.Layouts

// The head of a dialog about one business: its picture, name and level.
ColumnLayout {
    id: portrait

    required property var parts

    Layout.alignment: Qt.AlignCenter
    spacing: 4

    Picture { implicitHeight: 176; part: portrait.parts.icon; size: 220 }
    RowLayout {
        Layout.alignment: Qt.AlignCenter
        spacing: Theme.gap

        Label { part: portrait.parts.txName; size: Theme.textLarge }
        Tag { part: portrait.parts.txLevel; colour: Theme.goldDark }
    }
}
