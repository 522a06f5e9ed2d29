import QtQuick

View {
    id: view

    implicitWidth: 400
    implicitHeight: 256

    Item {
        anchors.fill: parent
        // Grows out of the reveal; a prize shown at once stands at its full size.
        scale: view.panel.reveal.state === "" ? 1 : Math.min(1, 0.3 + 2.5 * view.panel.reveal.value)

        Column {
            anchors.centerIn: parent
            visible: view.panel.icon.shown
            spacing: Theme.gap

            Thumbnail { anchors.horizontalCenter: parent.horizontalCenter; part: view.panel.icon; size: 170; round: true }
            Label { anchors.horizontalCenter: parent.horizontalCenter; part: view.panel.txCaption; size: Theme.textTitle }
        }
        Slot { anchors.centerIn: parent; part: view.panel.heirloom }
    }
    CoinRain { progress: view.panel.reveal.value }
}
