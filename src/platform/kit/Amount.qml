import QtQuick
import QtQuick.Layouts

// A sum with the picture of its currency before it.
Row {
    id: amount

    property alias part: label.part
    property alias text: label.text
    property alias size: label.size
    property alias ink: label.ink
    property string iconKey: "icon_coin"

    Layout.alignment: Qt.AlignCenter
    visible: !part || part.shown
    spacing: 5

    Picture { anchors.verticalCenter: parent.verticalCenter; key: amount.iconKey; size: label.size + 5 }
    Label { id: label; anchors.verticalCenter: parent.verticalCenter }
}
