import QtQuick

// The matchmaker's question.
GameDialog {
    id: view

    titleKey: "tx_ui_dateMatchmaker"
    cardWidth: 440

    FerePortrait { part: view.panel.icon; size: 200 }
    Paragraph { part: view.panel.txAsk }
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok" }
}
