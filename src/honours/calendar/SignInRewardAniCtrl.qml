import QtQuick
import QtQuick.Layouts

// The box shakes through the first half of the animation; the heirloom grows out of it in the second.
GameDialog {
    id: view

    readonly property real reveal: Math.max(0, 2 * panel.pd.value - 1)

    titleKey: "tx_ui_signInBoxOpens"
    cardWidth: 440

    Item {
        Layout.fillWidth: true
        implicitHeight: 270

        Picture { anchors.centerIn: parent; key: "honour_casket"; size: 160; rotation: 8 * Math.sin(40 * view.panel.pd.value); opacity: 1 - view.reveal }
        Slot { anchors.centerIn: parent; part: view.panel.heirloom; scale: view.reveal }
    }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_honourTake" }
}
