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
        ActionButton { Layout.fillWidth: true; part: view.panel.btnOK; labelKey: "tx_ui_continue"; colour: view.panel.btnReward.shown ? Theme.muted : Theme.cinnabar }
    }
}
