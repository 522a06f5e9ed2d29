import QtQuick

View {
    id: slot

    // From 0 to 1 while a new general is unveiled.
    readonly property real unveiled: panel.ani.checked ? panel.ani.value : 1

    implicitHeight: 96

    Card {
        anchors.fill: parent
        color: area.down ? Theme.well : Theme.paper

        Tag { anchors.centerIn: parent; width: 120; height: 44; visible: slot.panel.imgPlus.shown; key: "tx_army_hire"; colour: Theme.jade }
        Group {
            anchors.fill: parent
            part: slot.panel.objMsg

            Picture {
                x: 5
                y: 5
                part: slot.panel.bg
                size: 86

                Picture { anchors.fill: parent; part: slot.panel.icon; scale: 1 + 1.2 * Math.pow(1 - slot.unveiled, 3) }
            }
            Label { x: 98; y: 16; width: parent.width - 104; part: slot.panel.txName; opacity: slot.unveiled }
            Tag { x: 98; y: 54; key: "tx_army_redraw"; colour: Theme.muted }
        }
        Card { anchors.fill: parent; color: Theme.goldLight; opacity: 0.8 * (1 - slot.unveiled) }
        TapArea { id: area; part: slot.panel.btnUnlock }
    }
}
