import QtQuick

GameDialog {
    titleKey: "tx_army_chooseTroops"
    cardWidth: 460
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_army_confirmTroops" }

    Paragraph { key: "tx_army_chooseNote"; size: Theme.textSmall; ink: Theme.muted }
    Rows { part: panel.listItem; columns: 2 }
}
