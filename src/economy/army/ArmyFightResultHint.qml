import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    title: panel.txOutcome.text
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_army_acknowledge" }

    Thumbnail { part: view.panel.icon; size: 170; round: true }
    Slot { Layout.fillWidth: true; part: view.panel.content }
}
