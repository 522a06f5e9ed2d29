/*
 * Judges honours by comparing a value of the life or the profile with the one in the honour's row.
 * Honours of one life go through GainAt, or through conditions of their own, to Gain, which
 * records, announces and reports them. Levels of lifetime lines take a separate path, guarded by
 * the tag in the profile's record instead of a flag on the life. Rows come from the index that
 * AchievementDataDBModel::Init builds; until it has run, no amount reaches anything.
 */
#include "honours/achievements/AchievementCtrl.h"

#include "economy/army/ArmyCtrl.h"
#include "family/children/ChildCtrl.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "honours/HonourIds.h"
#include "honours/achievements/AchievementData.h"
#include "honours/achievements/HonourLine.h"
#include "honours/missions/DailyMissionState.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/hints/MainHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "seasons/DramaCtrl.h"

namespace {

constexpr int kLastYoungAge = 25;
constexpr int kFirstLateAge = 55;

GameDataController& Life() {
    return GameDataController::Instance();
}

// An id without a row is not reached by any amount. The bound is inclusive: with a row value of 5,
// an amount of 5 is enough.
bool Reaches(int ID, double amount) {
    const AchievementData* row = AchievementDataDBModel::GetOriData(ID);
    return row && amount >= row->value;
}

void Report(const char* countedEvent, const AchievementData& honour) {
    const std::string ID = ToText(honour.markID);
    StatsSDKInit::SendEvent(countedEvent, ID);
    Track::Event("get_honour", {{"honour_id", ID}, {"honour_name", honour.GetName()}});
}

void CommonCode1(int saveID, const AchievementData& data) {
    AchievementSave& save = Life().GetAchievementSave(saveID);
    // The count grows with every gain, while the tag merely stays set after the first.
    save.count += 1;
    save.tag_get = true;
    // Written before the missions and the popup are told, so the record already holds the gain by
    // then.
    PlayerPrfsTools::WriteAchievementSaveData(save);
    DailyMissionState::Instance().DailyMissionExecute(saveID, data.value, true);
    GameHintCtrl::instance->ShowAchievementHint(saveID);
    Life().RecordAchievement(saveID);
}

void Gain(int ID) {
    const AchievementData* row = AchievementDataDBModel::GetOriData(ID);
    if (!row) return;
    CommonCode1(ID, *row);
    Report("user_AchievementT", *row);
}

// `isOpen` is the life's flag that lets the honour be gained once.
void GainAt(int ID, bool& isOpen, double amount) {
    // While honours are ignored, or the amount is too low, the flag stays open for a later check.
    if (!isOpen || AchievementCtrl::AreIgnored() || !Reaches(ID, amount)) return;
    // Closed before Gain runs, so a check made again from within it would stop at the flag.
    isOpen = false;
    Gain(ID);
}

}  // namespace

namespace AchievementCtrl {

void Achievement1001() {
    GainAt(HonourId::BankBreaks, Life().tag_acm1001, Life().bankBreakUpTime);
}

void Achievement1002() {
    GainAt(HonourId::Spouses, Life().tag_acm1002, static_cast<double>(Player::Instance().listFere.size()));
}

void Achievement1003() {
    GainAt(HonourId::Fortune, Life().tag_acm1003, Player::Instance().GetTotalMoney());
}

void Achievement1004() {
    GainAt(HonourId::Plots, Life().tag_acm1004, Life().bugLand);
}

void Achievement1005() {
    const Player& player = Player::Instance();
    // Counts in the last year of the life, when no marriage or birth can follow. No flag guards
    // this honour: each call that passes gains it, so it should be called once per life.
    if (AreIgnored() || GameDataController::year < player.year_Max || !player.listFere.empty()) return;
    if (!GameCtrl::instance->childCtrl->allChild.empty()) return;
    Gain(HonourId::Alone);
}

void Achievement1006() {
    // The bound is inclusive: 25 still counts as young, 26 does not.
    if (GameDataController::year > kLastYoungAge) return;
    GainAt(HonourId::EarlyFortune, Life().tag_acm1006, Player::Instance().GetTotalMoney());
}

void Achievement1007() {
    // Gaining the early fortune closes its flag, so a closed flag here rules out the late one.
    const bool wasRichYoung = !Life().tag_acm1006;
    if (wasRichYoung || AreIgnored()) return;
    const double money = Player::Instance().GetTotalMoney();
    if (GameDataController::year >= kFirstLateAge) {
        GainAt(HonourId::LateFortune, Life().tag_acm1007, money);
    } else if (Reaches(HonourId::LateFortune, money)) {
        // Reaching the amount before 55 closes the honour for this life. A fortune at 40 rules it
        // out, even if the money is lost and made again at 60.
        Life().tag_acm1007 = false;
    }
}

void Achievement1008() {
    GainAt(HonourId::SaltFields, Life().tag_acm1008, Life().bugSalina);
}

void Achievement1009(int durantion) {
    GainAt(HonourId::EarningStreak, Life().tag_acm1009, durantion);
}

void Achievement1010(int durantion) {
    GainAt(HonourId::Hoard, Life().tag_acm1010, durantion);
}

void Achievement1011(int durantion) {
    GainAt(HonourId::FastestSalt, Life().tag_acm1011, durantion);
}

void Achievement1050() {
    constexpr std::size_t kLeastBattles = 6;
    if (!Life().tag_acm1050 || AreIgnored()) return;
    const auto& battles = GameCtrl::instance->armyCtrl->armyRecordShow.GetRecords();
    const bool unbeaten =
        std::all_of(battles.begin(), battles.end(), [](const auto& battle) { return battle->tag_win; });
    // all_of is true for an empty list, so the size test is also what turns away a life without
    // battles.
    if (!unbeaten || battles.size() < kLeastBattles) return;
    Life().tag_acm1050 = false;
    Gain(HonourId::Unbeaten);
}

void AchievementOverallAsc(int ID, double judgeValue) {
    if (!Reaches(ID, judgeValue) || !Life().dicACMSave.contains(ID)) return;
    AchievementSave& save = Life().GetAchievementSave(ID);
    // Sets the tag and returns its old value, so a level already reached stops here and is neither
    // saved nor announced again.
    if (std::exchange(save.tag_get, true)) return;
    PlayerPrfsTools::WriteAchievementSaveData(save);
    // Cannot throw here, since Reaches has already found the row.
    const AchievementData& level = AchievementDataDBModel::Require(ID);
    MainHintCtrl::instance->ShowMainOtherHint(
        Util::ToLanguageText("tx_code_OnHookCheckPointAchievement", level.GetName()), SoundType::PopTab, true,
        HintType_MainOther::Common);
    Report("user_AchievementC", level);
    Global::achieve_Achievement = true;
    MainCtrl::instance->CtrlAchieveRed();
}

void CheckLifetimeLines() {
    for (const HonourLine& line : kHonourLines) {
        // Tries all levels and not just the next one, so a counter that passes two bounds at once
        // announces both. For Treasure these are the ids 2001 to 2005.
        for (int level = 0; level < HonourLine::kLevels; ++level) {
            AchievementOverallAsc(line.IdOf(level), PlayerPrfsTools::PlayData.*line.counter);
        }
    }
}

// With no game running, nothing is ignored.
bool AreIgnored() {
    return GameCtrl::instance && GameCtrl::instance->dramaCtrl->tag_ignoreAchievement;
}

bool IsReached(int ID) {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    if (ID == HonourId::Reputation) return profile.isCompleteAchievement_1012;
    if (ID == HonourId::Duel) return profile.isCompleteChallenge;
    if (ID == HonourId::TopRank) return profile.isCompleteAchievement_1014;
    // These ids share one array, indexed by their distance from the first honour id; at throws if
    // the array is too short.
    if (ID >= HonourId::RankedLife && ID <= HonourId::TalentUpgrade) {
        return profile.achievementLevel.isFinishedAchievements.at(static_cast<std::size_t>(ID - kFirstHonourId));
    }
    // The remaining ids keep the answer in their save record. That covers the lifetime lines and
    // the honours of one life, among them 1050, which lies just past the range above.
    return Life().GetAchievementSave(ID).tag_get;
}

}  // namespace AchievementCtrl
