import QtQuick
import QtQuick.Layouts

View {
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
                    Label { Layout.fillWidth: true; part: panel.txParentName; ink: Theme.muted }
                    Picture { part: panel.iconBuff; size: 36 }
                    Picture { visible: panel.iconBuff_gui.shown; key: "honour_laureate"; size: 36 }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 6

                    Repeater {
                        model: [panel.txCharacter1, panel.txCharacter2, panel.txCharacter3]

                        Tag { required property var modelData; part: modelData; colour: Theme.disabled; height: 32 }
                    }
                }
                ActionButton { Layout.alignment: Qt.AlignLeft; part: panel.objBtnChangeCharacter; labelKey: "tx_ui_childChangeTrait"; colour: Theme.slate }
            }
            ChildRadar { part: panel.radarMap }
        }

        Slot { Layout.fillWidth: true; part: panel.objGrowUp }

        Paragraph { part: panel.txWorkTips }
        RowLayout {
            visible: panel.objAdult.shown
            spacing: 14

            ActionButton { Layout.fillWidth: true; part: panel.btnHost; labelKey: "tx_ui_childHost"; colour: Theme.slate }
            ActionButton { Layout.fillWidth: true; part: panel.btnWork; labelKey: "tx_ui_childWork"; colour: Theme.jade }
        }

        RowLayout {
            visible: panel.objPost.shown
            spacing: 20

            GridLayout {
                columns: 2

                Label { Layout.columnSpan: 2; Layout.fillWidth: true; part: panel.txPost; ink: Theme.cinnabar }
                Label { part: panel.txEarningTitle; ink: Theme.muted }
                Label { Layout.fillWidth: true; part: panel.txEarning; horizontalAlignment: Text.AlignRight }
                Label { part: panel.txShareTitle; ink: Theme.muted }
                Label { Layout.fillWidth: true; part: panel.txShare; horizontalAlignment: Text.AlignRight }
            }
            ActionButton { part: panel.btnCallHome; labelKey: "tx_ui_childCallHome"; colour: Theme.muted }
        }
    }
}
