/*
 * Sets up one scenario in two steps, each of which lets the base class go first. The step before
 * the game's init raises switches on the shared `dramaCtrl`. The step after it changes the new
 * life itself (ages, rooms, reputation, bank risk and money), introduces the scenario and ends on
 * the market page.
 */
#include "seasons/scenarios/DramaSeason_S3.h"

#include "economy/bank/BankCtrl.h"
#include "economy/market/CommonSkill.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "life/game/GameCtrl.h"
#include "seasons/DramaCtrl.h"

namespace {

constexpr double kStartMoney = 200'000'000'000;
constexpr int kExtraRooms = 400;
constexpr int kStartReputation = 2000;
constexpr float kExtraBankRisk = 30;

}  // namespace

void DramaSeason_S3::BeforeGameInit() {
    DramaSeasonBase::BeforeGameInit();
    dramaCtrl->tag_s3_banArmy = true;
    dramaCtrl->tag_s3_banEnterment = true;
    dramaCtrl->tag_s3_banUpgradeRoom = true;
    dramaCtrl->tag_s3_banSealSalina = true;
    dramaCtrl->tag_s3_ignoreAgeMoney = true;
    dramaCtrl->tag_s3_mulGood = true;
    dramaCtrl->tag_s3_shortGoodPrice = true;
    dramaCtrl->tag_s3_showSpecialHint = true;
    dramaCtrl->tag_s3_banMood = true;
    dramaCtrl->tag_s3_banDailyEvent = true;
    dramaCtrl->tag_s3_banIndustry = true;
    dramaCtrl->tag_s3_banSealBank = true;
    // A static flag, so the value set here outlives this object and stays until something else
    // writes it.
    GameDataController::tag_warm = false;
}

void DramaSeason_S3::AfterGameInit() {
    DramaSeasonBase::AfterGameInit();
    BanFamily();
    BanTab(TabType_Normal::Company);
    SetAges(5, 25);
    CommonSkill::AddRoom(kExtraRooms);
    Player::Instance().SetReputationToTarget(kStartReputation);
    // Goes through the running game, so `GameCtrl::instance` and its `bankCtrl` must exist by now.
    GameCtrl::instance->bankCtrl->bankArea_Main.AddRiskRate(kExtraBankRisk);
    SetFortune(kStartMoney);
    Introduce();
    GameCtrl::instance->ShowPage(TabType_Normal::Martket);
}
