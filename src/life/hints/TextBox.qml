import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_ui_hintTitle"
    cardWidth: 450
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_game_gotIt" }

    Paragraph { Layout.topMargin: 12; Layout.bottomMargin: 12; part: view.panel.text }
}
