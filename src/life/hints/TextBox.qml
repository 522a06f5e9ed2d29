import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_ui_hintTitle"
    cardWidth: 450
    closePart: null
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_game_gotIt" }

    Paragraph { Layout.topMargin: 12; Layout.bottomMargin: 12; part: panel.text }
}
