import QtQuick

// The income of an absence, three times over.
GameDialog {
    id: view

    titleKey: "tx_port_tripledTitle"
    closePart: null

    PortSum { part: view.panel.txIncome }
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_ui_claim" }
}
