import QtQuick

// A spouse's card, or a place that waits for one.
View {
    implicitHeight: 212

    Card {
        anchors.fill: parent
        visible: !panel.btn.shown
        color: Theme.none

        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -20; key: "fere_heart"; grey: true; opacity: 0.2 }
        Label { anchors.centerIn: parent; anchors.verticalCenterOffset: 36; key: "tx_ui_fereEmptySlot"; ink: Theme.muted }
    }
    Card {
        anchors.fill: parent
        visible: panel.btn.shown
        border.color: panel.imgConbine.shown ? Theme.gold : Theme.line
        border.width: panel.imgConbine.shown ? 3 : 1.5

        FereHead { anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 132; part: panel.icon }
        Tag { x: 5; y: 5; visible: panel.imgConbine.shown; key: "tx_ui_fereCombined"; colour: Theme.goldDark }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 146; part: panel.txName }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 175

            FereProperty { emblem: panel.imgProperty; name: panel.txProperty; size: 28 }
            Repeater {
                model: panel.stars.value

                Picture { y: 1; key: "icon_star"; size: 26 }
            }
        }
        RedPoint { x: parent.width - 24; y: 6; part: panel.objRedPoint }
        TapArea { part: panel.btn }
    }
}
