import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_heirloom_acts"

    Slot { Layout.fillWidth: true; part: panel.card }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok" }
}
