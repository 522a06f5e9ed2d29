import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// The front card between the two arrows, over the heads of all in their turn.
View {
    id: view

    onVisibleChanged: if (!visible) strip.glides = false

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Section {
            color: Theme.well
            padding: 9

            Paragraph { key: "tx_store_fereTip" }
        }
        Layer {
            Layout.fillWidth: true
            Layout.fillHeight: true
            part: view.panel.cards

            RoundButton { x: 18; y: parent.height * 0.3; z: 1; part: view.panel.btnLeft; iconKey: "icon_back"; size: 56 }
            RoundButton {
                x: parent.width - width - 18
                y: parent.height * 0.3
                z: 1
                rotation: 180
                part: view.panel.btnRight
                iconKey: "icon_back"
                size: 56
            }
        }
        Row {
            id: strip

            // Slides when the arrows turn it, but not while the page opens onto its chosen spouse.
            property bool glides: false

            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            move: Transition {
                enabled: strip.glides

                NumberAnimation { property: "x"; duration: Theme.motion }
            }

            Timer { interval: 2 * Theme.motion; running: view.visible && !strip.glides; onTriggered: strip.glides = true }

            Repeater {
                model: view.panel.cards.rows

                Card {
                    id: entry

                    required property Part row
                    readonly property var parts: row.parts

                    width: 78
                    height: 78
                    chosen: row.shown

                    Picture { anchors.centerIn: parent; path: entry.parts.imgHead.picture; size: 70 }
                    Picture { x: 52; y: 52; visible: entry.parts.imgHead.grey; key: "icon_lock"; size: 24 }
                }
            }
        }
    }
}
