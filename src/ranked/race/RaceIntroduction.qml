import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ranked_title"
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_race_begin" }

    Thumbnail { key: "menu_ranked"; size: 132; round: true }
    Paragraph { part: view.panel.txIntroduce }
}
