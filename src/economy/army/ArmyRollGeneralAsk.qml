import QtQuick

GameDialog {
    titleKey: "tx_army_hire"
    cardWidth: 440
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_army_hire" }

    Paragraph { part: panel.txTitle }
}
