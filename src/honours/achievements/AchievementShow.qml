import QtQuick

GameScreen {
    titleKey: "tx_ui_honourWall"

    Rows { part: panel.cells; columns: 4; spacing: 14 }
}
