import QtQuick

// What the fleet has brought home.
GameDialog {
    id: view

    titleKey: "tx_port_rewardTitle"

    Picture { part: view.panel.picture; size: 220 }
    Paragraph { part: view.panel.txContext }
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok" }
}
