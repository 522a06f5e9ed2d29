import QtQuick

// A balance on a dark pill, as at the top of the menu and of a screen.
Rectangle {
    id: purse

    property alias part: label.part
    property alias text: label.text
    property string iconKey: "icon_coin"

    implicitWidth: 140
    implicitHeight: 42
    radius: height / 2
    color: Theme.inkLight

    Picture { x: 7; anchors.verticalCenter: parent.verticalCenter; key: purse.iconKey; size: 30 }
    Label {
        id: label

        anchors.fill: parent
        anchors.leftMargin: 40
        anchors.rightMargin: 14
        horizontalAlignment: Text.AlignHCenter
        ink: Theme.card
    }
}
