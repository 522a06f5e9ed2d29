import QtQuick

HeirloomTile {
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 38; visible: panel.objLock.shown; key: "icon_lock"; size: 56 }
    Label { y: parent.height - 26; width: parent.width; part: panel.objLock; size: Theme.textSmall; ink: Theme.cinnabar; horizontalAlignment: Text.AlignHCenter }
    TapArea { part: panel.btn }
    TapArea { part: panel.objLock }
}
