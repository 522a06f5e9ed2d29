import QtQuick
import QtQuick.Layouts

GameScreen {
    titleKey: "tx_settlement_title"

    Rows { part: panel.rows; spacing: 8 }
    Amount { iconKey: "icon_talent"; text: Theme.word("tx_settlement_talentPoints") + " +" + panel.txTalentPoint.text; size: Theme.textLarge }
    RowLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: 84
        spacing: 12

        ActionButton { part: panel.objBtnNormalShare; labelKey: "tx_over_share"; colour: Theme.jade }
        ActionButton { Layout.fillWidth: true; part: panel.btnReward; labelKey: "tx_settlement_box" }
        ActionButton { Layout.fillWidth: true; part: panel.btnOK; labelKey: "tx_ui_continue"; colour: panel.btnReward.shown ? Theme.muted : Theme.cinnabar }
    }
}
