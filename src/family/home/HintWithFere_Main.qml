import QtQuick

// A spouse brings the news.
GameDialog {
    id: view

    closePart: null

    FerePortrait { part: view.panel.icon; mirrored: view.panel.turnedOver.shown }
    Paragraph { part: view.panel.txWord }
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_ui_ok" }
}
