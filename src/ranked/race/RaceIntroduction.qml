import QtQuick

GameDialog {
    titleKey: "tx_ranked_title"
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_race_begin" }

    Thumbnail { key: "menu_ranked"; size: 132; round: true }
    Paragraph { part: panel.txIntroduce }
}
