import QtQuick

View {
    id: view

    Scrim { color: Theme.paper }
    Picture { anchors.fill: parent; key: "menu_backdrop"; cover: true }
    GameTitle {}

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 190
        spacing: 14

        Label { anchors.horizontalCenter: parent.horizontalCenter; key: "tx_ui_loadingVerse" }
        Bar { width: 400; part: view.panel.sd; colour: Theme.cinnabar }
        Label { anchors.horizontalCenter: parent.horizontalCenter; part: view.panel.txProcess }
    }
}
