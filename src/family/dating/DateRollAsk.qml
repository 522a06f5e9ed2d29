import QtQuick

// Asks before a roll is paid for.
GameDialog {
    titleKey: "tx_ui_dateRollTitle"

    Picture { key: "img_out_fereBtn_normal"; size: 110 }
    Paragraph { part: panel.txRollFereAsk }
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_dateRollOk" }
}
