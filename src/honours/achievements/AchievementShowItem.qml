import QtQuick

HonourCell {
    icon: panel.icon
    name: panel.txName
    tapPart: panel.btn

    Tag { anchors.right: parent.right; y: 0; part: panel.txCount; colour: panel.icon.grey ? Theme.disabled : Theme.cinnabar }
}
