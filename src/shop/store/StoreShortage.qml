import QtQuick

GameDialog {
    id: view

    titleKey: "tx_store_notEnoughTitle"
    cardWidth: 420
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_store_ok" }

    Thumbnail { key: "icon_diamond"; round: true; size: 120 }
    Paragraph { key: "tx_store_notEnough" }
}
