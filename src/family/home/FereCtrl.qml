import QtQuick
import QtQuick.Layouts

// The spouses under a banner of their harmony, or the room of one of them.
View {
    id: view

    ColumnLayout {
        id: column

        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap; bottomMargin: 6 }
        visible: view.panel.objFereList.shown
        spacing: Theme.gap

        // The spouses' quarters over them, in the room that their rows leave: always over a single row, and over two
        // while they leave it room.
        PastimeBanner {
            readonly property bool oneRow: view.panel.listFereItem.count <= 3
            readonly property real room: column.height - harmony.height - (noPlace.visible ? noPlace.height
                + column.spacing : 0) - spouses.contentHeight - 2 * column.spacing

            Layout.preferredHeight: Math.max(oneRow ? 170 : 120, Math.min(width * 480 / 540, room))
            visible: oneRow || (view.panel.listFereItem.count <= 6 && room >= 120)
            key: "fere_courtyard"
        }
        Section {
            id: harmony

            color: Theme.card
            padding: 10
            spacing: 2

            RowLayout {
                spacing: 4

                Label { key: "tx_ui_fereHarmony" }
                FereFlowers { part: view.panel.flowers }
                Label { Layout.fillWidth: true; part: view.panel.txFereCount; horizontalAlignment: Text.AlignHCenter }
                Repeater {
                    model: [view.panel.imgHeaven, view.panel.imgEarth, view.panel.imgMan, view.panel.imgHarmony]

                    Picture {
                        required property var modelData

                        part: modelData
                        size: 42
                        opacity: grey ? 0.4 : 1
                    }
                }
            }
            Paragraph {
                key: view.panel.imgHarmony.shown ? "tx_ui_fereHarmonyRuleHe" : "tx_ui_fereHarmonyRule"
                size: Theme.textSmall
                ink: Theme.muted
            }
        }
        Paragraph { id: noPlace; visible: view.panel.txNoFerePlace.shown; key: "tx_ui_fereNoPlace"; ink: Theme.muted }
        Rows { id: spouses; part: view.panel.listFereItem; columns: 3 }
    }
    Slot { anchors.fill: parent; part: view.panel.fereMsg }
}
