/*
 * Shows a scenario's rank list and, at the end of a run, settles that run. Both ShowTab methods
 * fill the header through Open and fetch the list through Request, whose reply arrives later in
 * ShowRows. isSettled keeps the reward and the report from happening twice, whether the run ends
 * by itself or is left early through Gameover.
 */
#include "seasons/results/DramaRanklistCtrl.h"

#include <utility>

#include "engine/Log.h"
#include "foundation/player/GameDataController.h"
#include "foundation/startup/SceneLoadingCtrl.h"
#include "foundation/util/Util.h"
#include "life/award/HintForScienceTreePoint.h"
#include "life/game/GameCtrl.h"
#include "life/game_over/GameOverUIController.h"
#include "online/net/GameServer.h"
#include "seasons/DramaCtrl.h"
#include "seasons/results/DramaResult.h"
#include "seasons/scenarios/DramaSeason_S4.h"

void DramaRanklistCtrl::ShowTab_HasReward(Drama_Season season, bool leaveEarly) {
    Open(season);
    objResult.SetActive(true);
    // A settled run only shows its result again; going on would pay and report it a second time.
    if (isSettled) return;
    btnClose.SetActive(leaveEarly);

    const double value = GameCtrl::instance->dramaCtrl->GetEndValue();
    txResultTitle.SetText(DramaResult::Title(season, value));
    if (leaveEarly) {
        // The player may still close this and play on, so the run ends, and is reported, only when he leaves.
        txPlayerReward.SetText(Util::ToLanguageText(DramaSeasonDataDBModel::Of(season).leaveEarlyTx));
        // Only looks at the list, so no value is sent and a list that is already here is kept.
        if (!IsOnItsWay(season)) Request(season, std::nullopt);
        return;
    }
    // Set before paying and reporting, so that later calls, and Gameover, skip both.
    isSettled = true;
    // An S4 run with this flag gets a message in place of the reward. Settle is not called, so
    // neither the best record nor the talent points change, but the value is still reported and
    // sent.
    if (GameCtrl::instance->dramaCtrl->dramaSeason_S4->dramaBuyGoodWarning_S4.tag_resultPriceOverLimit) {
        txPlayerReward.SetText(Util::ToLanguageText("tx_code_dramaResultTx_3_S4"));
    } else {
        PayReward(season, value);
    }
    DramaResult::UploadStatsValue(season, value);
    // Asks without consulting IsOnItsWay, because this request carries the run's value and a list
    // fetched earlier does not replace it.
    Request(season, value);
}

void DramaRanklistCtrl::ShowTab_NoReward(Drama_Season season) {
    Open(season);
    objResult.SetActive(false);
    if (loader.IsWaitingFor(GameServer::ScenarioReply(static_cast<int>(season)))) return Log::Debug("正在接收");
    if (!IsOnItsWay(season)) Request(season, std::nullopt);
}

// Replies are told apart by the scenario's number, so a list fetched for one scenario does not
// count for another.
bool DramaRanklistCtrl::IsOnItsWay(Drama_Season season) const {
    const std::string reply = GameServer::ScenarioReply(static_cast<int>(season));
    return loader.IsWaitingFor(reply) || loader.HasLoaded(reply);
}

void DramaRanklistCtrl::Open(Drama_Season season) {
    const DramaSeasonData& data = DramaSeasonDataDBModel::Of(season);
    txName.SetText(Util::ToLanguageText(data.dramaName));
    icon.SetSprite(Util::ToLanguageImg(data.rankIcon));
    txRewardType.SetText(Util::ToLanguageText("tx_code_dramaRanklistValue_s" + ToText(static_cast<int>(season))));
    SetActive(true);
}

// Settle changes and saves the profile on each call, so this must run once a run;
// ShowTab_HasReward sees to that with isSettled.
void DramaRanklistCtrl::PayReward(Drama_Season season, double value) {
    const DramaResult::Award award = DramaResult::Settle(season, value);
    txPlayerReward.SetText(award.line);
    if (award.points != 0) GameCtrl::instance->hintForScienceTreePoint_drama->SetMsg(ToText(award.points));
}

void DramaRanklistCtrl::Request(Drama_Season season, std::optional<double> value) {
    const int scenario = static_cast<int>(season);
    // The old rows go at once, since they may belong to another scenario, and the list stays
    // hidden until ShowRows fills it.
    rows.Clear();
    rows.SetActive(false);
    loader.Load(GameServer::ScenarioReply(scenario), [=] { return GameServer::RequestScenarioList(scenario, value); });
}

void DramaRanklistCtrl::ShowRows(const RankingListNationalData& list) {
    rows.SetActive(true);
    for (const NationalItemMsg& row : list.ranklist) rows.Add(row, list.userNo, Util::NumFormat3(row.value));
}

void DramaRanklistCtrl::Gameover() {
    SoundCtrl::Play(SoundType::Click);
    const Drama_Season season = GameDataController::Instance().drama_season;
    // A run that was left early has not been reported yet, so that happens here, without a reward.
    // The end value comes from the running game and is therefore read before GameOver() and the
    // change of scene.
    if (!std::exchange(isSettled, true))
        DramaResult::UploadStatsValue(season, GameCtrl::instance->dramaCtrl->GetEndValue());
    GameDataController::GameOver();
    GameOverUIController::ResetData();
    SceneLoadingCtrl::Instance().LoadScene(SceneType::Main);
    GameDataController::sceneType = SceneType::Loading;
}
