import QtQuick

// The income of an absence, three times over.
GameDialog {
    titleKey: "tx_port_tripledTitle"
    closePart: null

    PortSum { part: panel.txIncome }
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_ui_claim" }
}
