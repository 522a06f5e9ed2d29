pragma ComponentBehavior: Bound

import QtQuick

// The warehouse: how full it is, and five bays for its stacks.
View {
    id: view

    Card { anchors.fill: parent; color: Theme.well }
    Picture { x: 8; y: 8; key: "icon_warehouse"; size: 50 }
    Row {
        x: 62
        y: 9
        spacing: 8

        Label { key: "tx_pack_title" }
        Label { width: 150; part: view.panel.showPackCount_UI; ink: Theme.goldDark }
    }
    Rectangle {
        x: 62
        y: 41
        width: 196
        height: 10
        radius: 5
        color: Theme.card

        Rectangle { width: parent.width * view.panel.fullness.fraction; height: 10; radius: 5; color: Theme.gold }
    }
    ActionButton {
        x: parent.width - width - 8
        y: 6
        width: 94
        height: 54
        part: view.panel.btnBuyRoom
        labelKey: "tx_pack_expandOk"
        colour: Theme.muted
    }
    Row {
        id: bays

        readonly property real bayWidth: (width - 4 * spacing) / 5

        anchors { fill: parent; margins: 8; topMargin: 66 }
        spacing: 6

        Repeater {
            model: 5

            Rectangle { width: bays.bayWidth; height: bays.height; radius: Theme.radius; color: Theme.alpha(Theme.line, 0.4) }
        }
    }
    Label {
        anchors.centerIn: bays
        visible: view.panel.packItem_list.count === 0
        key: "tx_pack_empty"
        horizontalAlignment: Text.AlignHCenter
        ink: Theme.muted
    }
    Rows { anchors.fill: bays; part: view.panel.packItem_list; columns: 5; spacing: bays.spacing }
}
