import QtQuick
import QtQuick.Layouts

GameDialog {
    title: panel.txOutcome.text
    closePart: null
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_army_acknowledge" }

    Thumbnail { part: panel.icon; size: 170; round: true }
    Slot { Layout.fillWidth: true; part: panel.content }
}
