import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_heirloom_title"

    Slot { Layout.fillWidth: true; part: view.panel.card }

    actions: [
        ActionButton { part: view.panel.objBtnDischarge; labelKey: "tx_heirloom_discharge"; colour: Theme.muted },
        ActionButton { part: view.panel.btnEquip; labelKey: "tx_heirloom_equip" }
    ]
}
