import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes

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
                id: portrait

                anchors { horizontalCenter: parent.horizontalCenter; bottom: card.top; bottomMargin: 14 }
                size: Math.min(460, card.y - valance.height - 40)
                part: view.panel.icon

                TapArea { part: view.panel.icon }
            }
            Picture { width: height * 0.3; height: card.y; part: view.panel.curtain1 }
            Picture { anchors.right: parent.right; width: height * 0.3; height: card.y; mirrored: true; part: view.panel.curtain1 }
            Picture { id: valance; width: parent.width; height: width / 9; part: view.panel.curtain0 }

            // The words, for a moment, above the spouse's head and leaning toward it.
            Item {
                id: bubble

                anchors { right: parent.right; rightMargin: 28; top: valance.bottom; topMargin: -8 }
                width: Math.min(parent.width - 96, measure.advanceWidth + 2 * 16 + 2)
                height: words.implicitHeight + 2 * 10
                visible: view.panel.bgFereWord.shown

                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: Theme.card
                    border { color: Theme.ink; width: 2.5 }
                }
                Shape {
                    x: Math.max(24, Math.min(parent.width - 64, portrait.x + portrait.width * 0.5 - bubble.x))
                    y: parent.height - 2.5
                    width: 30
                    height: 22
                    antialiasing: true

                    ShapePath {
                        fillColor: Theme.card
                        strokeColor: Theme.ink
                        strokeWidth: 2.5
                        startX: 0; startY: 0

                        PathLine { x: 4; y: 22 }
                        PathLine { x: 30; y: 0 }
                    }
                }
                TextMetrics { id: measure; font: words.font; text: words.text }
                Paragraph {
                    id: words

                    x: 16
                    y: 10
                    width: parent.width - 32
                    part: view.panel.txFereWord
                    horizontalAlignment: Text.AlignLeft
                }
            }
            Card {
                id: card

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                implicitHeight: 56
                color: Theme.card

                RowLayout {
                    anchors { fill: parent; leftMargin: 10; rightMargin: 10 }

                    Label { Layout.fillWidth: true; part: view.panel.txName; size: Theme.textLarge; ink: Theme.cinnabar }
                    FereFlowers { part: view.panel.flowers; size: 32 }
                }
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
