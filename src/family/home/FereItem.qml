import QtQuick

// A spouse's card, or a place that waits for one.
View {
    id: view

    implicitHeight: 212

    Card {
        anchors.fill: parent
        visible: !view.panel.btn.shown
        color: Theme.none

        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -20; key: "fere_heart"; grey: true; opacity: 0.2 }
        Label { anchors.centerIn: parent; anchors.verticalCenterOffset: 36; key: "tx_ui_fereEmptySlot"; ink: Theme.muted }
    }
    Card {
        anchors.fill: parent
        visible: view.panel.btn.shown
        border.color: view.panel.imgConbine.shown ? Theme.gold : Theme.line
        border.width: view.panel.imgConbine.shown ? 3 : 1.5

        FereHead { anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 132; part: view.panel.icon }
        Tag { x: 5; y: 5; visible: view.panel.imgConbine.shown; key: "tx_ui_fereCombined"; colour: Theme.goldDark }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 146; part: view.panel.txName }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 175

            FereProperty { emblem: view.panel.imgProperty; name: view.panel.txProperty; size: 28 }
            Repeater {
                model: view.panel.stars.value

                Picture { y: 1; key: "icon_star"; size: 26 }
            }
        }
        RedPoint { x: parent.width - 24; y: 6; part: view.panel.objRedPoint }
        TapArea { part: view.panel.btn }
    }
}
