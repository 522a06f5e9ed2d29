import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// A night landscape over the epitaph's sheet, with the life's sums and honours at its foot.
View {
    id: view

    Scrim { color: Theme.ink }
    Picture { width: parent.width; height: 220; key: "scene_epitaph" }

    Card {
        id: sheet
        // On a 9:16 screen the sheet rises over the landscape, so that a long life's epitaph and its honours fit.
        anchors { fill: parent; margins: 18; topMargin: 96 + 104 * Theme.tall; bottomMargin: 100 }
        border { color: Theme.gold; width: 2 }

        ColumnLayout {
            anchors { fill: parent; margins: 24; topMargin: 46; bottomMargin: 18 }
            spacing: 12

            ScrollColumn {
                id: epitaph

                // Sent to its end by a double tap, it keeps to it while the rest of the epitaph is laid out, until the
                // player moves it.
                readonly property bool sentToEnd: view.panel.content.value > 0
                property bool keepsToEnd: false

                function showEnd() {
                    if (keepsToEnd)
                        contentY = Math.max(0, contentHeight - height)
                }

                onSentToEndChanged: {
                    keepsToEnd = sentToEnd
                    Qt.callLater(showEnd) // qmllint disable type
                }
                onContentHeightChanged: if (keepsToEnd) Qt.callLater(showEnd) // qmllint disable type
                onHeightChanged: if (keepsToEnd) Qt.callLater(showEnd) // qmllint disable type
                onMovementStarted: keepsToEnd = false

                Paragraph { Layout.rightMargin: 8; part: view.panel.base_text; size: Theme.tall < 0.5 ? Theme.textBody : Theme.textLarge - 1; lineHeight: Theme.tall < 0.5 ? 1.1 : 1.2; horizontalAlignment: Text.AlignLeft }
                Divider { visible: honours.visible; key: "tx_over_honours" }
                Rows { id: honours; visible: part.shown && part.count > 0; part: view.panel.tfACMContent; columns: 4; spacing: 2 }
            }
            Section {
                visible: view.panel.money_Obj.shown
                Fact { labelKey: "tx_over_maxMoney"; text: view.panel.maxMoney_text.text + Stage.text("tx_code_liang") }
                Fact { labelKey: "tx_over_finalMoney"; text: view.panel.finalMoney_text.text + Stage.text("tx_code_liang"); ink: Theme.cinnabar }
            }
            ActionButton { Layout.fillWidth: true; part: view.panel.objBackToQualifying; labelKey: "tx_over_backToRanked"; colour: Theme.slate }
        }
    }
    Plaque {
        anchors { horizontalCenter: sheet.horizontalCenter; verticalCenter: sheet.top }
        width: 220
        height: 58

        Label { anchors.centerIn: parent; key: "tx_over_title"; size: Theme.textTitle; ink: Theme.card }
    }

    RowLayout {
        id: foot
        anchors { left: sheet.left; right: sheet.right; top: sheet.bottom; bottom: parent.bottom }
        spacing: 12

        ActionButton { part: view.panel.btnDetail; labelKey: "tx_over_records"; colour: Theme.muted }
        // The pair of a life with honours, or that of one without.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Slot { anchors.fill: parent; part: view.panel.objBtns_ACM }
            Slot { anchors.fill: parent; part: view.panel.objBtns_NoACM }
        }
    }
    Label { anchors.centerIn: foot; visible: view.panel.skipArea.shown; key: "tx_over_skipHint"; ink: Theme.line }
    TapArea { part: view.panel.skipArea }
}
