import QtQuick

// The fox spirit names its price.
GameDialog {
    titleKey: "tx_ui_dateFoxTitle"

    FerePortrait { part: panel.icon }
    Paragraph { key: "tx_ui_dateFoxAsk" }
    actions: [
        ActionButton { part: panel.btnReject; labelKey: "tx_ui_dateFoxReject"; colour: Theme.muted },
        ActionButton { part: panel.btnAccept; labelKey: "tx_ui_dateFoxAccept" }
    ]
}
