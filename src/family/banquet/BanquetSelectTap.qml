import QtQuick

GameDialog {
    id: view

    title: panel.text_Name.text
    actions: ActionButton {
        part: view.panel.btnNegotiate
        labelKey: "tx_banquet_lobby"
        note: view.panel.text_LobbyCost.text + Theme.word("tx_code_liang")
    }

    FerePortrait { part: view.panel.img_Picture }
    Paragraph { part: view.panel.Text_Top; size: Theme.textLarge; ink: Theme.cinnabar }
    Paragraph { part: view.panel.Text_Decs }
    Paragraph { key: "tx_banquet_lobbyNote"; size: Theme.textSmall; ink: Theme.muted }
}
