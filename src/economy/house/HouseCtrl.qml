import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// The house that the player lives in.
View {
    id: view

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: 6
        spacing: Theme.gap

        HouseScene {
            Layout.fillHeight: true
            Layout.preferredHeight: 340 + 140 * Theme.tall
            Layout.maximumHeight: 340 + 140 * Theme.tall
            picture: view.panel.icon
            name: view.panel.txName

            Row {
                anchors { right: parent.right; top: parent.top; margins: 12 }

                Repeater {
                    model: view.panel.level.value

                    Picture { key: "icon_star"; size: 26 }
                }
            }
        }
        Paragraph { part: view.panel.txDescription; size: Theme.textSmall; ink: Theme.muted }
        Section {
            color: Theme.card

            Amount { Layout.alignment: Qt.AlignLeft; part: view.panel.txValue }
            GridLayout {
                columns: 2

                Repeater {
                    model: [view.panel.txFereLimit, view.panel.txChildLimit, view.panel.txReputation, view.panel.txGrowUp]

                    Label {
                        required property Part modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        part: modelData
                    }
                }
            }
            Divider {}
            Paragraph { part: view.panel.txSkill; size: Theme.textSmall + 1; ink: Theme.jade }
        }
        Item { Layout.fillHeight: true; Layout.topMargin: -Theme.gap }
        RowLayout {
            Layout.fillHeight: false
            spacing: 14

            ActionButton { implicitWidth: 170; part: view.panel.btnSeal; labelKey: "tx_house_sell"; colour: Theme.muted }
            ActionButton { Layout.fillWidth: true; part: view.panel.btnUpgrade; labelKey: "tx_house_upgrade"; colour: Theme.jade }
        }
    }
}
