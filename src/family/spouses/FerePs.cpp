/*
 * Gives most spouses their own rules: when a chance meeting goes ahead, what wins them and what
 * their skill does. A standing skill writes a modifier into `Player` in `ApplySkill` and puts it
 * back to neutral in `RemoveSkill`; a yearly one acts in `ActYearly`. The numbers come from
 * `Param`, mostly as percentages. Skills that strike only in some years set `tag_allowShowSummary`
 * to say whether this was one of them. Gates that know a first meeting spend a saved key before
 * they fall back on chance.
 */
#include "family/spouses/FerePs.h"

#include <algorithm>
#include <numeric>

#include "economy/army/ArmyCtrl.h"
#include "economy/house/HouseCtrl.h"
#include "economy/industry/IndustryCtrl.h"
#include "economy/market/CommonSkill.h"
#include "economy/market/GoodsData.h"
#include "economy/market/GoodsPack.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "family/entertainment/EntertainCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

namespace {
// Goods and businesses.
constexpr int kTea = 1008;
constexpr int kRestaurant = 1004;
constexpr int kTeaGarden = 1006;
constexpr int kEscortAgency = 1007;

constexpr int kModestLevel = 2;
constexpr int kMatureAge = 30;
constexpr std::size_t kLargeFamily = 3;
constexpr double kTenThousand = 10'000;
constexpr int kEvenOdds = 50;

// The highest draw of 0 to 99 that lets a spouse appear, so 16 and 31 times in 100.
constexpr int kRareGate = 15;
constexpr int kCommonGate = 30;

int Percentile() {
    return Random::Range(0, 100);
}

// The gate itself counts as a hit, unlike the tests with `<` below, where 50 means exactly 50 in
// 100.
bool Draws(int gate) {
    return Percentile() <= gate;
}

// True once on this device: a newly unlocked spouse is met at the first occasion.
bool IsFirstTime(const std::string& key, const std::string& secondKey = {}) {
    // The answer uses itself up: the key is saved before returning, so a second call is false even
    // if nothing came of the first.
    if (PlayerPrefs::HasKey(key)) return false;
    PlayerPrefs::SetInt(key, 1);
    if (!secondKey.empty()) PlayerPrefs::SetInt(secondKey, 1);
    PlayerPrefs::Save();
    return true;
}

// The claim is tested first. In the other order the first-time key would be spent before the
// reward was claimed, and the promised meeting would be lost.
bool IsFirstSincePortReward(int rewardID, int fereID) {
    const std::vector<int>& claimed = PlayerPrfsTools::PlayData.hookReward.rewardRecord;
    return std::find(claimed.begin(), claimed.end(), rewardID) != claimed.end() &&
           IsFirstTime(Format("hookUnlockFereFirst_{0}", fereID), Format("hookUnlockFereFirstAppear{0}", fereID));
}

void SwitchRougePrice(bool raised) {
    GameDataController::Instance().tag_goodMulPrice_1001 = raised;
    GameCtrl::instance->goodsPack->UpdatePack();
}

void SetLandDiscount(double share) {
    Player::Instance().discount_buyLand_fere = share;
    GameCtrl::instance->industryCtrl->UpdateLandUI();
}

// What was at stake in each fight won in this life.
std::vector<double> WonFightAssets() {
    // Kept as a list and not as a sum, because one caller only asks whether there was a win and
    // another adds the stakes up.
    std::vector<double> payouts;
    for (const auto& battle : GameCtrl::instance->armyCtrl->armyRecordShow.GetRecords()) {
        if (battle->tag_win) payouts.push_back(battle->fightAsset);
    }
    return payouts;
}
}  // namespace

// The last year that qualifies is 25.
bool FerePs_1001::IsWon() const {
    constexpr int kTooOld = 26;
    return GameDataController::year < kTooOld;
}

void FerePs_1001::ActYearly() {
    const int count = Param<int>();
    GiveGoods(kTea, count);
    recordSkillValue = count;
}

bool FerePs_1002::IsWon() const {
    constexpr int kGoodsToSell = 50;
    return allSealGoodCount >= kGoodsToSell;
}

void FerePs_1002::ActYearly() {
    const auto rooms = Param<std::int64_t>();
    CommonSkill::AddRoom(rooms, 0);
    recordSkillValue = static_cast<double>(rooms);
}

// An untouched incident flag is not enough: a player without a spouse would pass that half of the
// test trivially.
bool FerePs_1003::IsWon() const {
    return !Player::Instance().tag_fereIncidentHappen && !Player::Instance().listFere.empty();
}

// Percentages become shares, and the second is negated because its field holds a change to the
// rate: a parameter of 30 stores -0.3.
void FerePs_1003::ApplySkill() {
    Player::Instance().discoun_house_fere = Param(1) / 100;
    Player::Instance().fereIncidentChangeRate = -Param<float>(2) / 100;
}

void FerePs_1003::RemoveSkill() {
    Player::Instance().discoun_house_fere = 0;
    Player::Instance().fereIncidentChangeRate = 0;
}

bool FerePs_1004::IsWon() const {
    return GameDataController::Instance().tag_hasOperateGood1005;
}

// In about 70 years of 100 it returns early, with the summary switched off and last time's amount
// still recorded. Otherwise the port level counts up to 100: level 120 with a parameter of 50
// gives 5000.
void FerePs_1004::ActYearly() {
    constexpr float kChance = 30;
    constexpr int kTopPortLevel = 100;
    tag_allowShowSummary = Random::Range(0.0f, 100.0f) <= kChance;
    if (!tag_allowShowSummary) return;
    recordSkillValue = std::min(PlayerPrfsTools::PlayData.hookSave.hook_Lv, kTopPortLevel) * Param();
    Pay(recordSkillValue);
}

bool FerePs_2001::PassesGate() {
    return Draws(kRareGate);
}

bool FerePs_2001::IsWon() const {
    constexpr int kTopMood = 100;
    return Player::Instance().mood >= kTopMood;
}

// This is a multiplier whose neutral value is 1, unlike the shares here that go back to 0.
void FerePs_2001::ApplySkill() {
    Player::Instance().adjGoodMulPrice_1001 = recordSkillValue = Param();
}

void FerePs_2001::ActYearly() {
    ApplySkill();  // the reset left by an earlier 2001 may just have run
    SwitchRougePrice(true);
}

// The price is not reset at once: the reset waits for the next yearly event, so the multiplier
// outlasts the divorce until then. With `tag_ignoreResetPrice` set nothing is scheduled, and the
// successor keeps the price it finds.
void FerePs_2001::RemoveSkill() {
    if (tag_ignoreResetPrice) return;
    // The callback keeps the spouse alive: nothing else holds a copy that the imitator has dropped.
    GameCtrl::instance->ExtraAppointmentEventForEveryYear.Subscribe(
        priceReset, [this, self = shared_from_this()] { ResetPrice(); });
}

void FerePs_2001::ResetPrice() {
    Player::Instance().adjGoodMulPrice_1001 = 1;
    SwitchRougePrice(false);
    // Comes last because dropping the callback may release the last reference to this object. It
    // also makes the reset run only once.
    GameCtrl::instance->ExtraAppointmentEventForEveryYear.Unsubscribe(priceReset);
}

bool FerePs_2002::PassesGate() {
    constexpr int kPortReward = 1003;
    // The first occasion after the reward passes without a draw; later ones depend on the rare
    // gate.
    return IsFirstSincePortReward(kPortReward, ID) || Draws(kRareGate);
}

bool FerePs_2002::IsWon() const {
    return GameCtrl::instance->houseCtrl->curHouse->level > kModestLevel;
}

void FerePs_2002::ApplySkill() {
    SetLandDiscount(Param() / 100);
}

void FerePs_2002::RemoveSkill() {
    SetLandDiscount(0);
}

// The mood is moved to its starting value before the flag that holds it goes up. The flag is set
// here and not in `ApplySkill`, so applying the skill again does not restore it once `RemoveSkill`
// has cleared it.
void FerePs_2003::Marry() {
    Player::Instance().SetMoodToTarget(Player::initMood);
    FerePersonBase::Marry();
    Player::Instance().tag_keepMood50 = true;
}

bool FerePs_2003::PassesGate() {
    constexpr int kPortReward = 1004;
    return IsFirstSincePortReward(kPortReward, ID) || Draws(kRareGate);
}

bool FerePs_2003::IsWon() const {
    return GameDataController::Instance().tag_triggerMoodDown || GameDataController::Instance().tag_triggerMoodUp;
}

void FerePs_2003::ApplySkill() {
    Player::Instance().adjDailyTriggerRate_fere2003 = recordSkillValue = Param();
}

void FerePs_2003::RemoveSkill() {
    Player::Instance().tag_keepMood50 = false;
    Player::Instance().adjDailyTriggerRate_fere2003 = 0;
}

bool FerePs_2004::PassesGate() {
    return IsFirstTime("hookUnlockFereFirst_2004") || Draws(kCommonGate);
}

bool FerePs_2004::IsMetInFront() const {
    return false;
}

bool FerePs_2004::IsWon() const {
    return Player::Instance().listFere.size() >= kLargeFamily;
}

bool FerePs_2005::PassesGate() {
    return IsFirstTime("hookUnlockFereFirst_2005", Format("signInFereFirstAppear{0}", ID)) || Draws(kCommonGate);
}

bool FerePs_2005::IsWon() const {
    constexpr double kWinnings = 2'000'000;
    return GameCtrl::instance->entertainCtrl->m_SpendCtrl.m_BetCtrl.allWinValue >= kWinnings;
}

// Does nothing outside a lucky year, so applying the skill again cannot grant the better odds
// without a winning draw.
void FerePs_2005::ApplySkill() {
    if (tag_skillBingo) Player::Instance().adjFere_2005 = recordSkillValue = Param(2);
}

void FerePs_2005::RemoveSkill() {
    tag_skillBingo = false;
    Player::Instance().adjFere_2005 = 0;
}

// Last year's bonus is cleared first, as a losing draw would otherwise leave it standing. The draw
// must follow, because `RemoveSkill` also clears `tag_skillBingo`. With a first parameter of 30,
// the draws 0 to 29 win, which is 30 in 100.
void FerePs_2005::ActYearly() {
    RemoveSkill();
    tag_skillBingo = tag_allowShowSummary = Param(1) > Percentile();
    ApplySkill();
    if (tag_skillBingo) GameCtrl::instance->entertainCtrl->m_SpendCtrl.m_BetCtrl.objRateUp.SetActive(true);
}

bool FerePs_2006::PassesGate() {
    return IsFirstTime("signInFereFirst_") || Draws(kRareGate);
}

bool FerePs_2007::PassesGate() {
    return IsFirstTime("UnlockFere_Store_2007") || Draws(kCommonGate);
}

bool FerePs_2007::IsWon() const {
    return IndustryCtrl::GetIndustryLevel(kEscortAgency) > kModestLevel;
}

bool FerePs_3001::IsWon() const {
    return IndustryCtrl::GetIndustryLevel(kRestaurant) > kModestLevel;
}

void FerePs_3001::ActYearly() {
    // The parameter counts in ten thousands: 5 stands for 50,000.
    Pay(Param(1) * kTenThousand);
    Player::Instance().ChangeReputation(Param<int>(2));
}

bool FerePs_3002::IsWon() const {
    return GameDataController::year >= kMatureAge;
}

bool FerePs_3003::IsWon() const {
    constexpr int kFineLevel = 5;
    return IndustryCtrl::GetIndustryLevel(kTeaGarden) > kFineLevel;
}

// Without positive assets there is nothing to take a share of, so the year is skipped. Otherwise
// an even draw picks one of two percentages: 10 on assets of 200,000 gives 20,000, and a negative
// percentage gives a negative amount.
void FerePs_3003::ActYearly() {
    const double assets = Player::Instance().GetTotalMoney();
    tag_allowShowSummary = assets > 0;
    if (!tag_allowShowSummary) return;
    recordSkillValue = Param(Percentile() < kEvenOdds ? 1 : 2);
    Pay(recordSkillValue / 100 * assets);
}

bool FerePs_3004::IsWon() const {
    constexpr double kAssets = 3e6;
    return Player::Instance().GetTotalMoney() >= kAssets;
}

bool FerePs_3005::IsWon() const {
    constexpr int kTooManyPlots = 3;
    return IndustryCtrl::GetLandCount() < kTooManyPlots;
}

// Gifts stop from year 30 on; the last possible one falls in year 29.
void FerePs_3005::ActYearly() {
    tag_allowShowSummary = GameDataController::year < kMatureAge;
    if (!tag_allowShowSummary) return;
    recordSkillValue = Param() * kTenThousand;
    Pay(recordSkillValue);
}

bool FerePs_3006::IsWon() const {
    constexpr double kAssets = 5e6;
    return Player::Instance().GetTotalMoney() >= kAssets;
}

void FerePs_3006::ActYearly() {
    recordSkillValue = Param<int>();
    Player::Instance().ChangeReputation(Param<int>());
}

bool FerePs_3008::IsWon() const {
    return GameDataController::Instance().tag_triggerAssetViolent;
}

void FerePs_3008::ActYearly() {
    Player& player = Player::Instance();
    recordSkillValue = Param();
    // A booming mood rules the event out before any draw is made. The parameter is the chance in
    // 100, since only draws below it succeed.
    tag_allowShowSummary = player.moodState != MoodState::Boom && recordSkillValue > Percentile();
    if (!tag_allowShowSummary) return;
    GiveGoods(GoodsId::Jewelry, TruncateToInt(static_cast<double>(player.item_MaxCount)));
    // A second, independent draw sends the mood to one extreme or the other with even odds.
    player.SetMoodToTarget(Percentile() < kEvenOdds ? 0 : 100);
}

bool FerePs_3009::IsWon() const {
    constexpr int kReputation = 2000;
    return Player::Instance().GetReputation() >= kReputation;
}

bool FerePs_3010::IsWon() const {
    return !WonFightAssets().empty();
}

bool FerePs_3011::IsWon() const {
    return GameDataController::Instance().tag_hasOpenBank || GameDataController::Instance().tag_hasOpenBankBranch;
}

// Raised before the base wedding, so that the flag already holds while that runs.
void FerePs_3012::Marry() {
    tag_ignoreShortSkillPlus = true;
    FerePersonBase::Marry();
}

// Looks only at spouses of this one's own property type. A type without a list fails the
// condition.
bool FerePs_3012::IsWon() const {
    const Player::FereList* kin = Player::Instance().FereListOf(property.GetPropertyType());
    return kin && kin->size() >= kLargeFamily;
}

// Takes the share that the base class's `ApplySkill` stored in the player, not the raw parameter.
// Earlier wins count again each year: a share of 0.05 with wins at 100,000 and 60,000 pays 8,000
// every time. The sum starts from 0.0 because an integer start would cut off fractions.
void FerePs_3012::ActYearly() {
    const std::vector<double> spoils = WonFightAssets();
    Pay(Player::Instance().adjFere_3012 * std::accumulate(spoils.begin(), spoils.end(), 0.0));
}
