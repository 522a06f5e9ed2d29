/*
 * Keeps the state of one life: its starting values, assets, reputation, mood and clock.
 * `GetTotalMoney` is the measure behind both the wealth milestones and the swing of a turn, which
 * compares the totals taken by `UpdateLastTotalMoney` and `UpdateCurrentTotalMoney`. Goods, income
 * and swings do not touch the mood at once: they add to `GameDataController::nextYearMoodSum`,
 * which `GetLastMoodOnNextYear` passes to `ChangeMood` in one piece. A routine apart from the
 * turns counts seconds and watches for a new day.
 */
#include "foundation/player/Player.h"

#include <algorithm>
#include <utility>

#include "economy/bank/BankCtrl.h"
#include "economy/house/HouseCtrl.h"
#include "economy/industry/Industry_Type_pf.h"
#include "economy/market/GoodsPack.h"
#include "economy/salt/BBCController.h"
#include "engine/Widgets.h"
#include "family/banquet/BanquetCtrl.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/DayChange.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/TimeTool.h"
#include "foundation/util/Util.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"
#include "honours/calendar/SignInRewardShow_7.h"
#include "honours/missions/DailyMissionState.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/mood/MoodEventCtrl.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/race/RivalTables.h"
#include "seasons/DramaCtrl.h"

namespace {
constexpr double kStartMoney = 100'000;
constexpr int kStartPackRoom = 100;
constexpr int kReputationLimit = 9999;
constexpr int kMaxMood = 100;
constexpr int kMaxCountedBreakdowns = 10;

// A turn that multiplies the assets by more than `ill_Height`, or by less than `ill_low`, moves the mood.
constexpr double ill_Height = 3;
constexpr double ill_low = 0.333;
constexpr double kNewcomerMoodEventMoney = 500'000;

// In the order in which their lines are written when several are passed at once.
constexpr std::pair<double, const char*> kMilestones[] = {
    {1e10, "tx_code_arriveTop1Record"}, {5e9, "tx_code_arriveTop2Record"}, {1e9, "tx_code_arriveTop3Record"},
    {1e6, "tx_code_arriveBRecord"},     {1e7, "tx_code_arriveTRecord"},    {1e8, "tx_code_arriveERecord"},
};
}  // namespace

void Player::Init() {
    moodState = MoodState::Normal;
    m_Items.clear();
    m_Industry_List.clear();
    m_RecordList.clear();
    gameOverMoney = 0;
    // Must follow the clearing of `m_RecordList`, as it writes the first line, and come before
    // `totalMoneyMax` is set, as it decides the starting cash.
    CalculateIndentity();

    totalMoneyMax = money;
    recordedWealth = 0;
    industrySeal = shopSeal = salinaSeal = bankSeal = betMoney = 0;
    entertainCount = 0;
    isFinishAchievement1012 = false;

    item_MaxCount = kStartPackRoom;
    item_CurrentCount = totalPackMoney = 0;
    year_Max = overAge;
    mood = initMood;
    moodWave_count = 0;
    totalIndustryMoney = 0;
    tag_ShowGoodsMsgYear = tag_ShowIncomeMsgYear = true;
    if (GameCtrl::instance) GameCtrl::instance->goodsPack->UpdatePack();
}

void Player::CalculateIndentity() {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    money = kStartMoney;
    if (profile.tag_FirstTimeIn) moodEventMoney = kNewcomerMoodEventMoney;
    addPlayerRecord(Util::ToLanguageText("tx_code_PlayerNameRecord", ui::Literal(profile.name)));
    if (QualifyCtrl::Instance().tag_qualifyMode)
        money = QualifyingRivalCharacterDBModel::Current().initMoneyCoefficient;
}

void Player::ResetData() {
    // Assigns only the base part, so each skill field returns to its default (1 for
    // `rollNullFereRate`, not 0) while cash and goods stay.
    static_cast<SkillModifiers&>(*this) = {};
    moodRecoverTime = 0;
    tag_fereIncidentHappen = false;
    ClearAllFere();
    marriredTime = 0;
    curFereSkillLevel = 1;
    tag_ShowGoodsMsgYear = tag_ShowIncomeMsgYear = true;
    SetReputationToTarget(0);
}

double Player::GetTotalMoney() {
    // `totalPackMoney` is a stored valuation, while the plots are valued afresh here. Without a
    // `GameCtrl`, only cash, goods and plots count.
    double total = GetTotalIndustryMoney() + (money + static_cast<double>(totalPackMoney));
    if (const GameCtrl* game = GameCtrl::instance) {
        total += game->bbc_Ctrl->GetTotalMoney();
        total += game->houseCtrl->GetTotalMoney();
        total += game->bankCtrl->bankArea_Main.allBuildCost;
    }
    return total;
}

double Player::GetTotalIndustryMoney() {
    totalIndustryMoney = 0;
    for (const auto& plot : m_Industry_List) {
        if (plot) totalIndustryMoney += plot->GetRealVale();
    }
    return totalIndustryMoney;
}

void Player::RecordByTotalMoney() {
    const double total = GetTotalMoney();
    totalMoneyMax = std::max(totalMoneyMax, total);
    for (const auto& [wealth, textKey] : kMilestones) {
        // `recordedWealth` starts at 0 and rises only after the loop: going from 500,000 to
        // 20,000,000 writes the lines for 1e6 and 1e7, and a life that starts with 2,000,000 still
        // gets its first.
        if (recordedWealth < wealth && total >= wealth) {
            addPlayerRecord(std::to_string(GameDataController::year) + Util::ToLanguageText(textKey));
        }
    }
    recordedWealth = std::max(recordedWealth, total);
}

void Player::ChangeReputation(int t_reputation) {
    // Summed in 64 bits so that a huge change cannot overflow before the clamp: 9990 + 50 gives
    // 9999.
    const std::int64_t sum = std::int64_t{reputation} + t_reputation;
    reputation = static_cast<int>(std::clamp<std::int64_t>(sum, -kReputationLimit, kReputationLimit));
    DetectAchievement1012();
    if (BanquetCtrl::instance) BanquetCtrl::instance->OnReputationChanged();
}

void Player::DetectAchievement1012() {
    const AchievementData* honour = AchievementDataDBModel::GetOriData(HonourId::Reputation);
    if (isFinishAchievement1012 || !honour || reputation < honour->value || AchievementCtrl::AreIgnored()) return;
    isFinishAchievement1012 = true;
    PlayerPrfsTools::PlayData.isCompleteAchievement_1012 = true;
    if (GameHintCtrl::instance) GameHintCtrl::instance->ShowAchievementHint(HonourId::Reputation);
    DailyMissionState::Instance().DailyMissionExecute(HonourId::Reputation, honour->value, true);
}

void Player::ChangeMood(int t_mood) {
    if (GameCtrl::instance && GameCtrl::instance->dramaCtrl->BansMood()) return;
    // With `adjHeirloom_1002` at 0.2, a change of 5 becomes 6. `AdjMoodChange` never falls below
    // 0, so a modifier can cancel a change but not reverse it.
    mood = std::clamp(mood + RoundToInt(t_mood * AdjMoodChange()), 0, kMaxMood);
    if (tag_keepMood50) mood = initMood;
}

void Player::AddMoodCount() {
    moodWave_count = std::min(moodWave_count + 1, kMaxCountedBreakdowns);
}

void Player::UpdateLastTotalMoney() {
    const double total = GetTotalMoney();
    // Stored as 1 when zero because `UpdateCurrentTotalMoney` divides by it.
    lastTotalMoney = total == 0 ? 1 : total;
}

void Player::UpdateMoodBoomStateTime() {
    if (moodState != MoodState::Boom) return;
    // Counted down before the test: a value of 2 lasts through this call, and the next one ends
    // the breakdown with the mood at 50.
    if (--moodRecoverTime <= 0) {
        mood = initMood;
        moodState = MoodState::Normal;
    }
    if (GameHintCtrl::instance) GameHintCtrl::instance->ShowMoodBoomTimeEvent();
}

void Player::CalGoodsChangeMood() {
    // Each stack counts once, whatever its quantity: two dear stacks and one cheap one add
    // `goodsAdd` twice and `goodsSub` once.
    for (const auto& stack : m_Items) {
        const GoodsPriceState band = stack->data->goodsPriceState;
        if (band == GoodsPriceState::High) GameDataController::nextYearMoodSum += MoodEventCtrl::goodsAdd;
        if (band == GoodsPriceState::Low) GameDataController::nextYearMoodSum += MoodEventCtrl::goodsSub;
    }
}

void Player::CalIndustryValueChangeMood() {
    double income = 0;
    for (const IncomeHintEvent& line : GameHintCtrl::instance->IncomeHintList) income += line.income;
    // Only the sign of the net income matters: 500 and -800 give -300 and one `industrySub`;
    // exactly zero adds nothing.
    if (income > 0) GameDataController::nextYearMoodSum += MoodEventCtrl::industryAdd;
    if (income < 0) GameDataController::nextYearMoodSum += MoodEventCtrl::industrySub;
}

void Player::UpdateCurrentTotalMoney() {
    currentTotalMoney = GetTotalMoney();
    // The floor is tested on the starting total, after `currentTotalMoney` is already updated.
    // From 600,000, ending above 1,800,000 counts as a rise and ending below 199,800 as a fall.
    if (lastTotalMoney < moodEventMoney) return;
    const double ratio = currentTotalMoney / lastTotalMoney;
    if (ratio > ill_Height) {
        ReportAssetSwing(MoodEventCtrl::assetAdd, "tx_code_moodAssetUp");
    } else if (ratio < ill_low) {
        ReportAssetSwing(MoodEventCtrl::assetSub, "tx_code_moodAssetDown");
    }
}

void Player::ReportAssetSwing(int moodChange, const char* textKey) {
    // The raw change goes into the sum, since `ChangeMood` applies `AdjMoodChange` later; scaling
    // it here too would count the modifier twice. Only the text shows the scaled figure.
    GameDataController::nextYearMoodSum += moodChange;
    const std::string text = Util::ToLanguageText(textKey, RoundToInt(moodChange * AdjMoodChange()));
    GameHintCtrl::instance->ShowOtherInformEventHint(text);
    GameDataController::Instance().tag_triggerAssetViolent = true;
}

void Player::GetLastMoodOnNextYear() {
    // The sum is emptied even when a scenario bans mood changes, so nothing carries over to a
    // later turn. Pooled changes are scaled, rounded and clamped once: 5 and -8 act as -3.
    ChangeMood(std::exchange(GameDataController::nextYearMoodSum, 0));
}

void Player::BuyPackRoom(std::int64_t count, double perRoomPrice) {
    item_MaxCount += count;
    money -= static_cast<double>(count) * perRoomPrice;
}

void Player::StartRecordTime() {
    // Later calls stop here; a second ticker would count each second twice.
    if (std::exchange(isStartRecord, true)) return;
    online_time = 0;
    StartRoutine(RecordRefreshTime());
}

void Player::StartInitName() {
    StartRoutine(GameDataController::init_main());
}

Routine Player::RecordRefreshTime() {
    while (true) {
        co_await Seconds(1);
        const std::string stored = PlayerPrfsTools::GetRefreshTime();
        // Worked out before `SaveRefreshTime`, so both tests below judge the same stored time.
        const DayChange change = DayChange::Between(TimeTool::ParseOrEarliest(stored), DateTime::Utc8Now());
        if (change.isRefreshDue) {
            RefreshSignInTime();
            PlayerPrfsTools::SaveRefreshTime();
        }
        if (change.days > 0) PlayerPrfsTools::RefreshNewUser();

        ++online_time;
        if (Global::isGameStart) ++play_time;
    }
}

void Player::RefreshSignInTime() {
    if (MainCtrl::instance) MainCtrl::instance->signInRewardShow_7->RefreshTime(true);
}
