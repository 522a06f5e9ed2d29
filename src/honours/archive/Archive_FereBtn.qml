import QtQuick

View {
    id: view

    readonly property bool known: panel.btn.enabled

    implicitHeight: 214

    Card { anchors.fill: parent; color: area.down ? Theme.well : Theme.card; border.color: view.known ? Theme.gold : Theme.line }
    Rectangle {
        x: 8
        y: 8
        width: parent.width - 16
        height: 144
        radius: Theme.radius
        color: Theme.well

        Picture { anchors.fill: parent; part: view.panel.Img_Head; opacity: view.known ? 1 : 0.3 }
        Picture { anchors.right: parent.right; anchors.bottom: parent.bottom; visible: view.panel.Img_Lock.shown; key: "icon_lock"; size: 38 }
    }
    Column {
        x: 6
        y: 156
        width: parent.width - 12

        Label { width: parent.width; part: view.panel.Text_Name; ink: view.known ? Theme.ink : Theme.muted; horizontalAlignment: Text.AlignHCenter }
        Label {
            width: parent.width
            part: view.panel.Text_MarriedCount
            size: Theme.textSmall
            ink: view.known ? Theme.cinnabar : Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }
    TapArea { id: area; part: view.panel.btn }
}
