import QtQuick

View {
    implicitHeight: 92

    Card {
        anchors.fill: parent
        chosen: panel.btn.checked
        color: area.down ? Theme.well : Theme.card

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 5; width: 90; height: 56; part: panel.bg_Image }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 62; part: panel.name_Text; size: Theme.textSmall + 1 }
        Tag { x: 5; y: 5; visible: panel.close_state_Obj.shown; key: "tx_salt_sealed"; colour: Theme.cinnabar }
        TapArea { id: area; part: panel.btn }
    }
}
