import QtQuick

GameDialog {
    id: view

    titleKey: "tx_game_introTitle"
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_game_introBegin" }

    Picture { key: "scene_new_life"; implicitWidth: 420; implicitHeight: 170 }
    Paragraph { key: "tx_game_intro" }
}
