import QtQuick

GameDialog {
    titleKey: "tx_ui_missionDone"

    Medal { icon: panel.Img_FinshiedMissionIcon; size: 150 }
    Paragraph { part: panel.Text_Name; size: Theme.textLarge }
    RewardAmount { icon: panel.Img_AwardICon; amount: panel.Text_Get }
    Divider { key: "tx_ui_missionTakeDouble" }
    VideoOffer { video: panel.btnAD; ticket: panel.btnTicket; wallet: panel.m_StoreAndTicket }

    actions: ActionButton { part: panel.btnGet; labelKey: "tx_ui_missionTakePlain"; colour: Theme.muted }
}
