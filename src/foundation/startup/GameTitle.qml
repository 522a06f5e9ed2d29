import QtQuick

// The game's name, written downwards over the landscape, with its motto beside it.
Row {
    x: 44
    y: 100 + (parent.height - 960) * 0.4
    spacing: 10

    Label { width: 88; key: "tx_ui_gameTitle"; size: 84; lineHeight: 0.84; wrapMode: Text.WrapAnywhere; font.bold: true }
    Label { y: 26; width: 24; key: "tx_ui_gameMotto"; ink: Theme.cinnabar; wrapMode: Text.WrapAnywhere }
}
