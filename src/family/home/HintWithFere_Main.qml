import QtQuick

// A spouse brings the news.
GameDialog {
    closePart: null

    FerePortrait { part: panel.icon; mirrored: panel.turnedOver.shown }
    Paragraph { part: panel.txWord }
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_ui_ok" }
}
