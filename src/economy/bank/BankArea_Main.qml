import QtQuick
import QtQuick.Layouts

View {
    id: view

    ColumnLayout {
        anchors.centerIn: parent
        width: 440
        visible: view.panel.btnBuild.shown
        spacing: 20

        Picture { key: "bank_main"; Layout.preferredWidth: 360; Layout.preferredHeight: 272 }
        Label { Layout.alignment: Qt.AlignCenter; part: view.panel.txName; size: Theme.textHuge }
        Paragraph { key: "tx_bank_pitch"; horizontalAlignment: Text.AlignHCenter }
        ActionButton { Layout.preferredWidth: 260; part: view.panel.btnBuild; labelKey: "tx_bank_found"; colour: Theme.jade }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        visible: view.panel.objBuildContent.shown
        spacing: Theme.gap

        Section {
            color: Theme.card

            RowLayout {
                spacing: Theme.gap
                Label { Layout.fillWidth: true; part: view.panel.txName; size: Theme.textTitle }
                Label { key: "tx_bank_risk"; ink: Theme.muted }
                RiskTag { part: view.panel.txDanger; band: view.panel.bgDanger }
            }
            Divider {}
            RowLayout {
                spacing: Theme.margin

                ColumnLayout {
                    Layout.fillWidth: false
                    spacing: 2
                    Picture { key: "bank_main"; Layout.preferredWidth: 180 + 50 * Theme.tall; Layout.preferredHeight: 136 + 38 * Theme.tall }
                    RowLayout {
                        Layout.alignment: Qt.AlignCenter
                        Layout.fillWidth: false
                        Picture { part: view.panel.iconHost; size: 30 }
                        Label { part: view.panel.txHostName; ink: Theme.muted }
                    }
                }
                ColumnLayout {
                    spacing: 8
                    Fact { labelKey: "tx_bank_deposits"; part: view.panel.txSuck; ink: Theme.jade }
                    Fact { labelKey: "tx_bank_capital"; part: view.panel.txBuildCost }
                    Fact { labelKey: "tx_bank_upkeep"; part: view.panel.txManage }
                    RowLayout {
                        spacing: 8
                        ActionButton { Layout.fillWidth: true; part: view.panel.btnSeal; labelKey: "tx_bank_sell"; colour: Theme.muted }
                        ActionButton { Layout.fillWidth: true; part: view.panel.btnDetail; labelKey: "tx_bank_affairs"; colour: Theme.slate }
                    }
                }
            }
        }
        Divider { key: "tx_ui_fenHao" }
        Rows { part: view.panel.listArea; columns: 3 }
    }
}
