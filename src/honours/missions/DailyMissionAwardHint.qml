import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_missionDoubled"
    cardWidth: 400

    RewardAmount { icon: view.panel.img; amount: view.panel.text_Value }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_honourTake" }
}
