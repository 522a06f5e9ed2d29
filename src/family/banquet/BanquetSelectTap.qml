import QtQuick

GameDialog {
    title: panel.text_Name.text
    actions: ActionButton {
        part: panel.btnNegotiate
        labelKey: "tx_banquet_lobby"
        note: panel.text_LobbyCost.text + Theme.word("tx_code_liang")
    }

    FerePortrait { part: panel.img_Picture }
    Paragraph { part: panel.Text_Top; size: Theme.textLarge; ink: Theme.cinnabar }
    Paragraph { part: panel.Text_Decs }
    Paragraph { key: "tx_banquet_lobbyNote"; size: Theme.textSmall; ink: Theme.muted }
}
