/*
 * Sends the events of a life to up to three channels: AttributionManager, StatsSDKInit and Track.
 * The functions keep no state of their own; they read the profile, Player and GameDataController
 * at the moment of the call, so a caller must report before those are reset. Some events are meant
 * for new players and are gated by isNewUser or by allRound, the count of finished lives.
 */
#include "life/game/LifeAnalytics.h"

#include "economy/army/ArmyCtrl.h"
#include "economy/bank/BankCtrl.h"
#include "economy/salt/BBCController.h"
#include "engine/Format.h"
#include "family/poetry/PoetryCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/EnumNames.h"
#include "life/game/AssetLevel.h"
#include "life/game/GameCtrl.h"
#include "online/analytics/AttributionManager.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

namespace LifeAnalytics {
namespace {

constexpr int kReportedAgeStep = 10;
constexpr int kSpousesPerSet = 3;

const LocalSelfJsonData& Profile() {
    return PlayerPrfsTools::PlayData;
}

// A step that a player takes on his first day, after that many finished lives.
void Milestone(int livesEnded, const char* event, const char* sysName) {
    // LifeStarted passes 1, which matches at the start of the second life; LifeEnding passes 0,
    // which matches only while the first life is not yet recorded in the profile.
    if (!PlayerPrfsTools::isNewUser || Profile().allRound != livesEnded) return;
    AttributionManager::SendEvent(event);
    StatsSDKInit::SendEvent(event);
    Track::Event("guid_system", {{"sysName", sysName}});
}

void Count(const char* event, int count) {
    StatsSDKInit::SendEvent(event, ToText(count));
    Track::LifeEvent(event, {{"count", count}});
}

}  // namespace

void LifeStarted() {
    Track::UserAdd("total_gameCount", 1);
    Milestone(1, "start_2", "进入第二局");
    StatsSDKInit::SendEvent("user_beginGame");
    // With tag_actDrama set, the life still counts in total_gameCount but sends no start_game.
    if (GameDataController::Instance().tag_actDrama) return;
    Track::LifeEvent(
        "start_game",
        {{"gender", EnumName(Profile().fereSex)}, {"level", Profile().talent_level}, {"rank", Track::RankName()}});
}

void YearPlayed() {
    const int age = GameDataController::year;
    // Age 30 passes and 34 returns here, so a new player's event names run player_30, player_40
    // and so on.
    if (age % kReportedAgeStep != 0) return;
    const std::string bracket = RecognizeMoney(Player::Instance().GetTotalMoney());
    const Track::Properties properties{{"age", age}, {"money", bracket}};
    if (PlayerPrfsTools::isNewUser) {
        const std::string event = "player_" + ToText(age);
        AttributionManager::SendEvent(event);
        StatsSDKInit::SendEvent(event, bracket);
        Track::Event("guid_age_money", properties);
    }
    Track::LifeEvent("age_up", properties);
}

void LifeEnding() {
    Milestone(0, "guide_Settlement", "第一局结算");
}

void LifeEnded(const Settlement::Outcome& outcome, int household) {
    // The amounts go out as plain figures from the settled outcome, unlike the brackets in
    // YearPlayed and LifeReported.
    Track::LifeEvent("end_game", {{"gender", EnumName(Profile().fereSex)},
                                  {"level", Profile().talent_level},
                                  {"age", GameDataController::year},
                                  {"people", household},
                                  {"max_money", outcome.highestAssets},
                                  {"last_money", outcome.finalAssets},
                                  {"last_time", static_cast<double>(Player::Instance().play_time)},
                                  {"rank", Track::RankName()}});
}

void RankedLifeEnded() {
    StatsSDKInit::SendEvent("Qualifying", Track::RankName());
}

void LifeReported(double reportedMoney) {
    Player& player = Player::Instance();
    const std::string bracket = RecognizeMoney(reportedMoney);
    StatsSDKInit::SendEvent("GameOverMoney", bracket);
    Count("user_IndustryCount", player.GetIndustryCount());
    StatsSDKInit::SendEvent("user_SelectSex", EnumName(Profile().fereSex));
    // Only whole sets count: 7 entries in listFereCombine give 7 / 3 = 2.
    Count("user_FereGroup", static_cast<int>(player.listFereCombine.size()) / kSpousesPerSet);
    Track::LifeEvent("gameOverMoney", {{"money", RecognizeMoney(player.gameOverMoney)}});
    // The life just ended is already counted by now, so 1 means the first life, the same one for
    // which LifeEnding tests 0.
    if (Profile().allRound == 1) {
        StatsSDKInit::SendEvent("NewUser_OverMoney", bracket);
        Track::Event("guid_firstOver", {{"money", bracket}});
    }
    const GameCtrl& game = *GameCtrl::instance;
    for (const auto& [event, count] :
         {std::pair{"SalinaDetial", game.bbc_salinaCtrl->GetOwnCount()},
          std::pair{"BankDetial", game.bankCtrl->bankArea_Main.createCount},
          std::pair{"ArmyDetial", static_cast<int>(game.armyCtrl->listAllFightRecord.size())}}) {
        // A count of zero sends nothing, so the absence of an event stands for none.
        if (count > 0) Count(event, count);
    }

    if (GameCtrl::instance->m_PoetryCtrl->HasPlay()) {
        StatsSDKInit::SendEvent("PoetryDetial");
        Track::LifeEvent("PoetryDetial");
    }
}

}  // namespace LifeAnalytics
