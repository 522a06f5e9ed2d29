import QtQuick

// The houses that the player can move to.
GameDialog {
    titleKey: "tx_house_upgrade"
    cardWidth: 500

    Rows { part: panel.tfContent; spacing: 14 }
}
