import QtQuick

View {
    implicitWidth: 400
    implicitHeight: 256

    Item {
        anchors.fill: parent
        scale: Math.min(1, 0.3 + 2.5 * panel.reveal.value)

        Column {
            anchors.centerIn: parent
            visible: panel.icon.shown
            spacing: Theme.gap

            Thumbnail { anchors.horizontalCenter: parent.horizontalCenter; part: panel.icon; size: 170; round: true }
            Label { anchors.horizontalCenter: parent.horizontalCenter; part: panel.txCaption; size: Theme.textTitle }
        }
        Slot { anchors.centerIn: parent; part: panel.heirloom }
    }
    CoinRain { progress: panel.reveal.value }
}
