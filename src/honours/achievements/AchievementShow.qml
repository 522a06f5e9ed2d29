import QtQuick

GameScreen {
    id: view

    titleKey: "tx_ui_honourWall"

    Rows { part: view.panel.cells; columns: 4; spacing: 14 }
}
