import QtQuick

// One ship upgrade on the quay.
View {
    id: view

    Card { anchors.fill: parent; border.color: Theme.gold }
    Picture { x: 8; y: 7; part: view.panel.icon; size: 62 }
    Label { x: 76; y: 10; width: 86; part: view.panel.txName }
    Label { x: 76; y: 38; width: 86; part: view.panel.txLevel; ink: Theme.cinnabar }
    Amount { anchors.horizontalCenter: parent.horizontalCenter; y: 72; visible: text !== ""; part: view.panel.txCost; iconKey: "port_money" }
    ActionButton { x: 9; y: 106; width: parent.width - 18; height: 54; part: view.panel.btnUp; colour: Theme.jade }
}
