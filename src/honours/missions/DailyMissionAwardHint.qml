import QtQuick

GameDialog {
    titleKey: "tx_ui_missionDoubled"
    cardWidth: 400

    RewardAmount { icon: panel.img; amount: panel.text_Value }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_honourTake" }
}
