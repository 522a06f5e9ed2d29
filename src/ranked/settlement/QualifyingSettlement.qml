import QtQuick
import QtQuick.Layouts

GameScreen {
    id: view

    titleKey: "tx_settlement_title"

    Rows { part: view.panel.rows; spacing: 8 }
    Amount { iconKey: "icon_talent"; text: Theme.word("tx_settlement_talentPoints") + " +" + view.panel.txTalentPoint.text; size: Theme.textLarge }
    RowLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: 84
        spacing: 12

        ActionButton { part: view.panel.objBtnNormalShare; labelKey: "tx_over_share"; colour: Theme.jade }
        ActionButton { Layout.fillWidth: true; part: view.panel.btnReward; labelKey: "tx_settlement_box" }
        ActionButton { Layout.fillWidth: true; part: view.panel.btnOK; labelKey: "tx_ui_continue" }
        // In the shared picture, in the place of its buttons.
        ColumnLayout {
            Layout.fillWidth: true
            visible: view.panel.objShareContent.shown
            spacing: 0

            Label { Layout.alignment: Qt.AlignHCenter; key: "tx_ui_gameTitle"; size: Theme.textTitle; ink: Theme.cinnabar; font.bold: true }
            Label { Layout.alignment: Qt.AlignHCenter; key: "tx_ui_gameMotto"; size: Theme.textSmall; ink: Theme.muted }
        }
    }
}
