import QtQuick

GameDialog {
    titleKey: "tx_store_notEnoughTitle"
    actions: [
        ActionButton { part: panel.btnCancel; labelKey: "tx_store_later"; colour: Theme.muted },
        ActionButton { part: panel.btnMore }
    ]

    Thumbnail { part: panel.imgIcon; round: true; size: 120 }
    Paragraph { part: panel.txHint }
}
