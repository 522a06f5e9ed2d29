import QtQuick

View {
    implicitWidth: 340
    implicitHeight: 36

    Bar { anchors.centerIn: parent; width: parent.width; part: panel.bar; text: panel.txValue.text; colour: Theme.gold }
    Label { anchors.centerIn: parent; part: panel.txTopPoints; size: Theme.textLarge; ink: Theme.cinnabar }
}
