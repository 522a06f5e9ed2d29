import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// A button with a word on it: the part's own text if it has one, else that of `labelKey` (or set `label`).
// Cinnabar is for the one main action, jade for gains and purchases, muted for declining, slate for the rest.
Item {
    id: button

    required property Part part
    property string labelKey
    property string label: part && part.text !== "" ? part.text : Stage.text(labelKey)
    // A smaller second line, such as a price.
    property string note
    property string iconKey
    property color colour: Theme.cinnabar
    property int textSize: Theme.textLarge - 2
    readonly property bool dull: !part || !part.enabled || part.grey

    Layout.alignment: Qt.AlignCenter
    implicitWidth: Math.max(104, content.implicitWidth + 36)
    implicitHeight: note === "" ? 58 : 70
    visible: part !== null && part.shown

    Plaque {
        anchors.fill: parent
        color: button.dull ? Theme.disabled : Qt.darker(Theme.toneOf(button.part, button.colour), area.down ? 1.2 : 1)
        scale: area.down ? 0.96 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Row {
            id: content

            anchors.centerIn: parent
            scale: Math.min(1, (button.width - 18) / Math.max(1, implicitWidth))
            spacing: 6

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                visible: path !== ""
                path: button.part && button.part.picture !== "" ? button.part.picture : Stage.picture(button.iconKey)
                grey: button.dull
                size: button.textSize + 9
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter

                Label { anchors.horizontalCenter: parent.horizontalCenter; text: button.label; size: button.textSize; ink: Theme.card }
                Label { anchors.horizontalCenter: parent.horizontalCenter; visible: text !== ""; text: button.note; size: Theme.textSmall; ink: Theme.card }
            }
        }
    }

    TapArea { id: area; part: button.part }
}
