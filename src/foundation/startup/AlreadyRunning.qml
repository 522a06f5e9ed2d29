import QtQuick

View {
    Scrim { color: Theme.paper }
    Picture { anchors.fill: parent; key: "menu_backdrop"; cover: true }
    GameTitle {}
}
