import QtQuick

// The matchmaker's question.
GameDialog {
    titleKey: "tx_ui_dateMatchmaker"
    cardWidth: 440

    FerePortrait { part: panel.icon; size: 200 }
    Paragraph { part: panel.txAsk }
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok" }
}
