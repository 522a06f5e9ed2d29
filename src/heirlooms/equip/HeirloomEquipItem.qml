import QtQuick

HeirloomTile {
    id: view

    opacity: panel.btn.enabled ? 1 : 0.35

    Tag { x: 4; y: 4; visible: view.panel.objHasEquiped.shown; key: "tx_heirloom_equipped"; colour: Theme.cinnabar }
    Thumbnail { x: parent.width - 52; y: 30; visible: view.panel.btn.checked; key: "icon_check"; size: 46; round: true; color: Theme.goldLight; border { color: Theme.ink; width: 2 } }
    TapArea { part: view.panel.btn }
}
