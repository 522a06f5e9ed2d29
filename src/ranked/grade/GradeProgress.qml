import QtQuick

View {
    id: view

    implicitWidth: 340
    implicitHeight: 36

    Bar { anchors.centerIn: parent; width: parent.width; part: view.panel.bar; text: view.panel.txValue.text; colour: Theme.gold }
    Label { anchors.centerIn: parent; part: view.panel.txTopPoints; size: Theme.textLarge; ink: Theme.cinnabar }
}
