import QtQuick

GameDialog {
    titleKey: "tx_pastime_moodChange"
    cardWidth: 450
    closePart: null
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_game_gotIt" }

    Picture { part: panel.bg_img; size: 120 }
    Paragraph { part: panel.contentText }
    Amount { part: panel.result_mood; iconKey: "icon_mood"; size: Theme.textHuge }
}
