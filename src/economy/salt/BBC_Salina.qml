import QtQuick

View {
    id: view

    implicitHeight: 92 + 22 * Theme.tall

    Card {
        anchors.fill: parent
        chosen: view.panel.btn.checked
        color: area.down ? Theme.well : Theme.card

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 5; width: 90 + 24 * Theme.tall; height: 56 + 16 * Theme.tall; part: view.panel.bg_Image }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 62 + 20 * Theme.tall; part: view.panel.name_Text; size: Theme.textSmall + 1 }
        Tag { x: 5; y: 5; visible: view.panel.close_state_Obj.shown; key: "tx_salt_sealed"; colour: Theme.cinnabar }
        TapArea { id: area; part: view.panel.btn }
    }
}
