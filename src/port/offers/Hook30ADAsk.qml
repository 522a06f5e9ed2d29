import QtQuick
import QtQuick.Layouts

// The wheel, under its pointer.
GameDialog {
    id: view

    titleKey: "tx_port_wheelTitle"

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 380
        implicitHeight: 394

        Picture {
            y: 14
            rotation: view.panel.angle.value
            key: "port_wheel"
            size: 380

            Picture { anchors.fill: parent; part: view.panel.chosen }
            Repeater {
                // Each slot's minutes, and the turn of the wheel that brings its middle under the pointer.
                model: [[120, 0], [60, 100], [30, 216], [20, 296]]

                Item {
                    id: slot

                    required property var modelData

                    anchors.fill: parent
                    rotation: -modelData[1]

                    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 52; text: slot.modelData[0]; size: Theme.textHuge }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 98; key: "tx_port_minutes" }
                }
            }
        }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; key: "port_pointer"; size: 60 }
    }
    Paragraph { key: "tx_port_wheelAbout"; size: Theme.textSmall; ink: Theme.muted }
    actions: ActionButton { part: view.panel.btnRoll; labelKey: "tx_port_spin"; note: view.panel.txUses.text }
}
