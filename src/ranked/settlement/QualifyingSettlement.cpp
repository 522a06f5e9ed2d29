/*
 * Settles the race: books the points, lists the runners, offers a reward box and reports the life.
 * SubIntegralOnStarting books a last place in advance, and SetMsg later takes that back and books
 * the real result. GetTalentMul and ShowLevelMsg read the stored result, so they need SetMsg to
 * have run. While a reward box waits, OK stays hidden, and closing the box brings it back.
 */
#include "ranked/settlement/QualifyingSettlement.h"

#include <cmath>
#include <utility>

#include "engine/Format.h"
#include "engine/Log.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "life/game/GameCtrl.h"
#include "life/game_over/GameOverUIController.h"
#include "online/OnlineConfig.h"
#include "online/net/GameServer.h"
#include "online/net/NetManager.h"
#include "online/services/LocationByIP.h"
#include "online/sharing/ShareCtrl.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/race/QualifyPKMsg.h"
#include "ranked/settlement/QualifyingSettlementLevelMsg.h"
#include "ranked/settlement/SettlementTables.h"

namespace {

constexpr float kProvinceWaitSeconds = 2;

// The values are taken by copy, as they must outlast the wait. The location is read after it, so
// one that arrives in the meantime still counts; without a province nothing is sent.
Routine CommitData(int age, double money, int curIntegral) {
    co_await Seconds(kProvinceWaitSeconds);
    const std::string& province = LocationByIP::currentLocation;
    if (!province.empty()) GameServer::ReportLife({age, money, curIntegral, province});
}

}  // namespace

QualifyingSettlement::QualifyingSettlement(ui::Node* parent, std::string name) : Dialog(parent, std::move(name)) {
    rewardCtrl.closed.Subscribe(*this, [this] {
        btnReward.SetActive(false);
        objBtnOk.SetActive(true);
    });
}

void QualifyingSettlement::SubIntegralOnStarting() {
    QualifyCtrl& standing = QualifyCtrl::Instance();
    // Computed as a last place with no assets and saved at once, so a life that does not reach
    // SetMsg keeps this change.
    subIntegral = RaceResult(*standing.curLv, standing.curIntegral, kRunners, 0, 0).change;
    standing.curIntegral += subIntegral;
    PlayerPrfsTools::PlayData.m_CurQualifyingMsg.curIntegral = standing.curIntegral;
    PlayerPrfsTools::SaveUserData();
}

void QualifyingSettlement::SetMsg() {
    // A second call would book the change twice.
    if (result) return;
    SetActive(true);
    QualifyPKMsg& race = *GameCtrl::instance->qualifyPKMsg;
    if (tag_PlayFullGame) {
        race.OrderAndShow();
    } else {
        race.OrderAndShowNoFullGame();
    }

    QualifyCtrl& standing = QualifyCtrl::Instance();
    const QualifyPerson& player = race.GetPlayerPerson();
    // Read after the ranking, because index 1 has to be the runner in second place.
    const std::vector<QualifyPerson*> runners = race.GetMsgPersons();
    // Subtracting subIntegral restores the points from before the race: 120 with an advance of -20
    // is stored as 100, and 100 - (-20) gives 120 again. A change of +30 then leaves 150.
    result.emplace(*standing.curLv, standing.curIntegral - subIntegral, player.rankNum, player.asset,
                   runners.at(1)->asset);
    standing.curIntegral = result->formerIntegral + result->change;
    tag_nextLv = standing.UpdateLocalQualifyingMsg();

    for (const QualifyPerson* runner : runners) rows.Add(*runner, result->change);
    UpdateUI_Reward(player.rankNum);
    // Comes after the standing is updated, since the report carries the new curIntegral.
    SendMsgToServer();
}

void QualifyingSettlement::UpdateUI_Reward(int rankNum) {
    objBtnOk.SetActive(true);
    const auto* box = QualifyingSettlementRewardDBModel::Find(rankNum, QualifyCtrl::Instance().curLv->bigLevel);
    // With no box for this rank and level, OK stays on.
    if (!box) return;
    // The box is seen before the settlement is left.
    objBtnOk.SetActive(false);
    btnReward.SetActive(true);
    btnReward.SetSprite(QualifyingSettlementRewardCtrl::BoxPicture(rankNum));
    rewardCtrl.SetMsg(*box, rankNum);
}

void QualifyingSettlement::SendMsgToServer() {
    if (!OnlineConfig::IsReachable()) {
        Log::Debug("No network: the race is not reported");
        NetManager::Instance().SocketQuit();
        return;
    }
    StartRoutine(CommitData(GameDataController::year, std::floor(Player::Instance().GetTotalMoney()),
                            QualifyCtrl::Instance().curIntegral));
}

float QualifyingSettlement::GetTalentMul() const {
    // value() throws if SetMsg has not stored a result yet.
    return result.value().curRank.talentMul;
}

void QualifyingSettlement::WriteTalentPointReward(int count) {
    defaultTalentPoint = count;
    txTalentPoint.SetText(ToText(count));
}

void QualifyingSettlement::WriteTalentPointReward() {
    // Starts from the stored count, so repeated calls do not multiply again: 40 shows 120 each
    // time. Only the text changes, not defaultTalentPoint.
    txTalentPoint.SetText(ToText(3.0 * defaultTalentPoint));
}

void QualifyingSettlement::GameOverShare_Qualify() {
    ShareCtrl::Share(*this);
}

void QualifyingSettlement::ShowShareContent(bool shown) {
    // The buttons and the share content take turns, so the shared view does not contain the
    // buttons.
    ShowButtons(!shown);
    objShareContent.SetActive(shown);
}

void QualifyingSettlement::ShowButtons(bool shown) {
    objBtnNormalShare.SetActive(shown);
    objBtnOk.SetActive(shown && !btnReward.IsActive());  // a box that waits keeps OK away
}

void QualifyingSettlement::ShowLevelMsg() {
    SoundCtrl::Play(SoundType::Click);
    GameCtrl& game = *GameCtrl::instance;
    // The game-over screen has a way back to here; the level is counted only the first time.
    if (std::exchange(hasShownLevel, true)) return game.m_GameOverUIController->SetActive(true);
    // Under the level display the settlement has no buttons; they are back for the way back from the game-over screen.
    ShowButtons(false);
    // Reached only on the first call, so the handler is added once. It goes through ShowButtons,
    // which still holds OK back if a box is waiting.
    game.qualifyingSettlementLevelMsg->closed.Subscribe(*this, [this] { ShowButtons(true); });
    game.qualifyingSettlementLevelMsg->SetMsg(result.value(), tag_nextLv);
}
