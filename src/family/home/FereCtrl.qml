import QtQuick
import QtQuick.Layouts

// The spouses under a banner of their harmony, or the room of one of them.
View {
    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap; bottomMargin: 6 }
        visible: panel.objFereList.shown
        spacing: Theme.gap

        Section {
            color: Theme.card
            padding: 10
            spacing: 2

            RowLayout {
                spacing: 4

                Label { key: "tx_ui_fereHarmony" }
                FereFlowers { part: panel.flowers }
                Label { Layout.fillWidth: true; part: panel.txFereCount; horizontalAlignment: Text.AlignHCenter }
                Repeater {
                    model: [panel.imgHeaven, panel.imgEarth, panel.imgMan, panel.imgHarmony]

                    Picture {
                        required property var modelData

                        part: modelData
                        size: 42
                        opacity: grey ? 0.4 : 1
                    }
                }
            }
            Paragraph {
                key: panel.imgHarmony.shown ? "tx_ui_fereHarmonyRuleHe" : "tx_ui_fereHarmonyRule"
                size: Theme.textSmall
                ink: Theme.muted
            }
        }
        Paragraph { visible: panel.txNoFerePlace.shown; key: "tx_ui_fereNoPlace"; ink: Theme.muted }
        Rows { part: panel.listFereItem; columns: 3 }
    }
    Slot { anchors.fill: parent; part: panel.fereMsg }
}
