import QtQuick

// The fox spirit names its price.
GameDialog {
    id: view

    titleKey: "tx_ui_dateFoxTitle"

    FerePortrait { part: view.panel.icon }
    Paragraph { key: "tx_ui_dateFoxAsk" }
    actions: [
        ActionButton { part: view.panel.btnReject; labelKey: "tx_ui_dateFoxReject"; colour: Theme.muted },
        ActionButton { part: view.panel.btnAccept; labelKey: "tx_ui_dateFoxAccept" }
    ]
}
