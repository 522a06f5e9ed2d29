import QtQuick

// Today's mission. It turns to gold and pulses while its reward waits.
View {
    id: view

    readonly property bool rewardWaits: panel.btnSelect.checked

    implicitWidth: 264
    implicitHeight: 72

    Card {
        id: card

        anchors.fill: parent
        radius: height / 2
        color: view.rewardWaits ? Theme.goldLight : area.down ? Theme.well : Theme.card
        border.color: Theme.ink
        border.width: 2

        Picture { x: 16; anchors.verticalCenter: parent.verticalCenter; part: view.panel.img_MissionState; size: 50 }
        Column {
            x: 66
            width: parent.width - x - 18
            anchors.verticalCenter: parent.verticalCenter

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Label { part: view.panel.text_MissionState; size: Theme.textSmall; ink: Theme.slate }
                Label { part: view.panel.text_Schedule; size: Theme.textSmall; ink: Theme.slate }
            }
            Label {
                width: parent.width
                part: view.panel.text_MissionName
                size: Theme.textLarge - 1
                ink: view.rewardWaits ? Theme.cinnabar : view.panel.btnSelect.enabled ? Theme.ink : Theme.jade
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    TapArea { id: area; part: view.panel.btnSelect }
    Zoom { target: card; running: view.rewardWaits }
}
