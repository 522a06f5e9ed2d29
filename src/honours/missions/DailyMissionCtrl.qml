import QtQuick

// Today's mission. It turns to gold and pulses while its reward waits.
View {
    readonly property bool rewardWaits: panel.btnSelect.checked

    implicitWidth: 264
    implicitHeight: 72

    Card {
        id: card

        anchors.fill: parent
        radius: height / 2
        color: rewardWaits ? Theme.goldLight : area.down ? Theme.well : Theme.card
        border.color: Theme.ink
        border.width: 2

        Picture { x: 16; anchors.verticalCenter: parent.verticalCenter; part: panel.img_MissionState; size: 50 }
        Column {
            x: 66
            width: parent.width - x - 18
            anchors.verticalCenter: parent.verticalCenter

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Label { part: panel.text_MissionState; size: Theme.textSmall; ink: Theme.slate }
                Label { part: panel.text_Schedule; size: Theme.textSmall; ink: Theme.slate }
            }
            Label {
                width: parent.width
                part: panel.text_MissionName
                size: Theme.textLarge - 1
                ink: rewardWaits ? Theme.cinnabar : panel.btnSelect.enabled ? Theme.ink : Theme.jade
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    TapArea { id: area; part: panel.btnSelect }
    Zoom { target: card; running: rewardWaits }
}
