import QtQuick

HonourCell {
    id: view

    icon: panel.icon
    name: panel.txName
    tapPart: panel.btn

    Tag { anchors.right: parent.right; y: 0; part: view.panel.txCount; colour: view.panel.icon.grey ? Theme.disabled : Theme.cinnabar }
}
