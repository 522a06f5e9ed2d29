import QtQuick

GameDialog {
    id: view

    titleKey: "tx_game_scenarioTitle"
    titleColour: Theme.slate
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_game_introBegin" }

    Thumbnail { key: "menu_scenario"; round: true; size: 120 }
    Paragraph { part: view.panel.text }
}
