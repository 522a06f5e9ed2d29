import QtQuick

GameDialog {
    id: view

    titleKey: "tx_store_notEnoughTitle"
    actions: [
        ActionButton { part: view.panel.btnCancel; labelKey: "tx_store_later"; colour: Theme.muted },
        ActionButton { part: view.panel.btnMore }
    ]

    Thumbnail { part: view.panel.imgIcon; round: true; size: 120 }
    Paragraph { part: view.panel.txHint }
}
