import QtQuick

// What the fleet has brought home.
GameDialog {
    titleKey: "tx_port_rewardTitle"

    Picture { part: panel.picture; size: 220 }
    Paragraph { part: panel.txContext }
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok" }
}
