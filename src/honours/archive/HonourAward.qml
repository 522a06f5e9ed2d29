import QtQuick

// What a level of a lifetime line has paid.
GameDialog {
    id: view

    titleKey: "tx_ui_archiveAward"
    cardWidth: 400

    Picture { key: "icon_talent"; size: 110 }
    Paragraph { part: view.panel.Text_Award; size: Theme.textLarge }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_honourTake" }
}
