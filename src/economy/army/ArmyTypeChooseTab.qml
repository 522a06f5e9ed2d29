import QtQuick

GameDialog {
    id: view

    titleKey: "tx_army_chooseTroops"
    cardWidth: 460
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_army_confirmTroops" }

    Paragraph { key: "tx_army_chooseNote"; size: Theme.textSmall; ink: Theme.muted }
    Rows { part: view.panel.listItem; columns: 2 }
}
