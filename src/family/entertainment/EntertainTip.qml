import QtQuick

GameDialog {
    id: view

    titleKey: "tx_pastime_moodChange"
    cardWidth: 450
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_game_gotIt" }

    Picture { part: view.panel.bg_img; size: 120 }
    Paragraph { part: view.panel.contentText }
    Amount { part: view.panel.result_mood; iconKey: "icon_mood"; size: Theme.textHuge }
}
