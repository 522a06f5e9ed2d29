import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_heirloom_title"

    Slot { Layout.fillWidth: true; part: panel.card }

    actions: [
        ActionButton { part: panel.objBtnDischarge; labelKey: "tx_heirloom_discharge"; colour: Theme.muted },
        ActionButton { part: panel.btnEquip; labelKey: "tx_heirloom_equip" }
    ]
}
