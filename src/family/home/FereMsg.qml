import QtQuick
import QtQuick.Layouts

// A spouse between the curtains of its room.
View {
    id: view

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap; bottomMargin: 6 }
        spacing: Theme.gap

        Card {
            id: room

            Layout.fillHeight: true
            color: Theme.well

            FerePortrait {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: words.top }
                size: Math.min(460, words.y - 36)
                part: view.panel.icon

                TapArea { part: view.panel.icon }
            }
            Picture { width: height * 0.3; height: words.y; part: view.panel.curtain1 }
            Picture { anchors.right: parent.right; width: height * 0.3; height: words.y; mirrored: true; part: view.panel.curtain1 }
            Picture { width: parent.width; height: width / 9; part: view.panel.curtain0 }
            Section {
                id: words

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                color: Theme.card
                padding: 10
                spacing: 2

                RowLayout {
                    Label { Layout.fillWidth: true; part: view.panel.txName; size: Theme.textLarge; ink: Theme.cinnabar }
                    FereFlowers { part: view.panel.flowers; size: 32 }
                }
                Paragraph { part: view.panel.txFereWord; horizontalAlignment: Text.AlignLeft }
            }
        }
        RowLayout {
            spacing: Theme.gap

            Tag { key: "tx_ui_fereSkill"; colour: Theme.jade }
            Paragraph { part: view.panel.txSkill; size: Theme.textSmall + 1; horizontalAlignment: Text.AlignLeft }
        }
        RowLayout {
            spacing: Theme.gap

            ActionButton { part: view.panel.btnBack; labelKey: "tx_ui_back"; colour: Theme.muted }
            ActionButton { Layout.fillWidth: true; part: view.panel.btnLove; label: part.text + " " + view.panel.txLoveTime.text }
            ActionButton { part: view.panel.btnBreakUp; labelKey: "tx_ui_fereBreakUp"; colour: Theme.slate }
        }
    }
}
