import QtQuick

GameDialog {
    id: view

    titleKey: "tx_race_finishTitle"
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_race_settle" }

    Thumbnail { key: "honour_abacus"; size: 132; round: true }
    Paragraph { key: "tx_race_finish" }
}
