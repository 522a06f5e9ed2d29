import QtQuick

View {
    readonly property bool known: panel.btn.enabled

    implicitHeight: 214

    Card { anchors.fill: parent; color: area.down ? Theme.well : Theme.card; border.color: known ? Theme.gold : Theme.line }
    Rectangle {
        x: 8
        y: 8
        width: parent.width - 16
        height: 144
        radius: Theme.radius
        color: Theme.well

        Picture { anchors.fill: parent; part: panel.Img_Head; opacity: known ? 1 : 0.3 }
        Picture { anchors.right: parent.right; anchors.bottom: parent.bottom; visible: panel.Img_Lock.shown; key: "icon_lock"; size: 38 }
    }
    Column {
        x: 6
        y: 156
        width: parent.width - 12

        Label { width: parent.width; part: panel.Text_Name; ink: known ? Theme.ink : Theme.muted; horizontalAlignment: Text.AlignHCenter }
        Label {
            width: parent.width
            part: panel.Text_MarriedCount
            size: Theme.textSmall
            ink: known ? Theme.cinnabar : Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }
    TapArea { id: area; part: panel.btn }
}
