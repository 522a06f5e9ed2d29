import QtQuick

HeirloomTile {
    id: view

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 38; visible: view.panel.objLock.shown; key: "icon_lock"; size: 56 }
    Label { y: parent.height - 26; width: parent.width; part: view.panel.objLock; size: Theme.textSmall; ink: Theme.cinnabar; horizontalAlignment: Text.AlignHCenter }
    TapArea { part: view.panel.btn }
    TapArea { part: view.panel.objLock }
}
