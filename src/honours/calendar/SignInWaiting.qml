import QtQuick

// Covers the calendar while a claim is pending.
View {
    Scrim {}
    Picture {
        id: coin

        anchors.centerIn: parent
        key: "icon_coin"

        RotationAnimation on rotation { running: coin.visible; from: 0; to: 360; duration: 1200; loops: Animation.Infinite }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: coin.y + 80
        key: "tx_ui_signInWaiting"
        ink: Theme.card
    }
}
