import QtQuick

GameDialog {
    titleKey: "tx_game_scenarioTitle"
    titleColour: Theme.slate
    closePart: null
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_game_introBegin" }

    Paragraph { part: panel.text }
}
