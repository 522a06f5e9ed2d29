import QtQuick

// Asks before a roll is paid for.
GameDialog {
    id: view

    titleKey: "tx_ui_dateRollTitle"

    Picture { key: "img_out_fereBtn_normal"; size: 110 }
    Paragraph { part: view.panel.txRollFereAsk }
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_dateRollOk" }
}
