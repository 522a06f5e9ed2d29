import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_missionDone"

    Medal { icon: view.panel.Img_FinshiedMissionIcon; size: 150 }
    Paragraph { part: view.panel.Text_Name; size: Theme.textLarge }
    RewardAmount { icon: view.panel.Img_AwardICon; amount: view.panel.Text_Get }
    Divider { key: "tx_ui_missionTakeDouble" }
    VideoOffer { video: view.panel.btnAD; ticket: view.panel.btnTicket; wallet: view.panel.m_StoreAndTicket }

    actions: ActionButton { part: view.panel.btnGet; labelKey: "tx_ui_missionTakePlain"; colour: Theme.muted }
}
