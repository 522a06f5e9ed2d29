import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_heirloom_acts"

    Slot { Layout.fillWidth: true; part: view.panel.card }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok" }
}
