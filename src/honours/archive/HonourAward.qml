import QtQuick

// What a level of a lifetime line has paid.
GameDialog {
    titleKey: "tx_ui_archiveAward"
    cardWidth: 400

    Picture { key: "icon_talent"; size: 110 }
    Paragraph { part: panel.Text_Award; size: Theme.textLarge }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_honourTake" }
}
