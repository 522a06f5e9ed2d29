import QtQuick
import QtQuick.Layouts

View {
    id: view

    implicitHeight: block.implicitHeight

    Section {
        id: block

        width: parent.width
        color: Theme.card
        spacing: Theme.gap

        RowLayout {
            ColumnLayout {
                spacing: 12

                RowLayout {
                    Label { Layout.fillWidth: true; part: view.panel.txParentName; ink: Theme.muted }
                    Picture { part: view.panel.iconBuff; size: 36 }
                    Picture { visible: view.panel.iconBuff_gui.shown; key: "honour_laureate"; size: 36 }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 6

                    Repeater {
                        model: [view.panel.txCharacter1, view.panel.txCharacter2, view.panel.txCharacter3]

                        Tag { required property var modelData; part: modelData; colour: Theme.disabled; height: 32 }
                    }
                }
                ActionButton { Layout.alignment: Qt.AlignLeft; part: view.panel.objBtnChangeCharacter; labelKey: "tx_ui_childChangeTrait"; colour: Theme.slate }
            }
            ChildRadar { part: view.panel.radarMap }
        }

        Slot { Layout.fillWidth: true; part: view.panel.objGrowUp }

        Paragraph { part: view.panel.txWorkTips }
        RowLayout {
            visible: view.panel.objAdult.shown
            spacing: 14

            ActionButton { Layout.fillWidth: true; part: view.panel.btnHost; labelKey: "tx_ui_childHost"; colour: Theme.slate }
            ActionButton { Layout.fillWidth: true; part: view.panel.btnWork; labelKey: "tx_ui_childWork"; colour: Theme.jade }
        }

        RowLayout {
            visible: view.panel.objPost.shown
            spacing: 20

            GridLayout {
                columns: 2

                Label { Layout.columnSpan: 2; Layout.fillWidth: true; part: view.panel.txPost; ink: Theme.cinnabar }
                Label { part: view.panel.txEarningTitle; ink: Theme.muted }
                Label { Layout.fillWidth: true; part: view.panel.txEarning; horizontalAlignment: Text.AlignRight }
                Label { part: view.panel.txShareTitle; ink: Theme.muted }
                Label { Layout.fillWidth: true; part: view.panel.txShare; horizontalAlignment: Text.AlignRight }
            }
            ActionButton { part: view.panel.btnCallHome; labelKey: "tx_ui_childCallHome"; colour: Theme.muted }
        }
    }
}
