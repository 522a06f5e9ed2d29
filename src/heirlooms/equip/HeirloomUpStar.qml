pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

View {
    id: view

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Section {
            color: Theme.card

            Row {
                Repeater {
                    model: ["tx_heirloom_target", "tx_heirloom_material", "tx_heirloom_material"]

                    Label { required property string modelData; width: grooves.width / 3; key: modelData; ink: Theme.muted; horizontalAlignment: Text.AlignHCenter }
                }
            }
            Rows { id: grooves; part: view.panel.grooves; columns: 3 }
            RowLayout {
                Paragraph { part: view.panel.txTip; size: Theme.textSmall; ink: Theme.muted }
                ActionButton { implicitWidth: 140; part: view.panel.btnUpStar; labelKey: "tx_heirloom_upStar" }
            }
        }
        Slot { Layout.fillWidth: true; Layout.fillHeight: true; part: view.panel.collection }
    }

    // Stars fly from the materials to the target.
    Repeater {
        model: view.panel.ani_upStar.checked ? 6 : 0

        Picture {
            required property int index
            readonly property real flown: Math.max(0, Math.min(1, 1.5 * view.panel.ani_upStar.value - index / 10))

            x: 70 + (1 - flown) * (index % 2 + 1) * grooves.width / 3
            y: 95 - (50 - 20 * index) * Math.sin(Math.PI * flown)
            key: "icon_star"
            size: 44
        }
    }
}
