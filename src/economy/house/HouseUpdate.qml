import QtQuick

// The houses that the player can move to.
GameDialog {
    id: view

    titleKey: "tx_house_upgrade"
    cardWidth: 500

    Rows { part: view.panel.tfContent; spacing: 14 }
}
