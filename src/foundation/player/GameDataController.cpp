/*
 * Sets and clears the state of a life, counts marriages in the profile, and supplies name lists,
 * guest id, weekday and mode name. Much of the state is static, so it outlasts a scene until
 * something resets it. `init_game` and `ResetAllData` cover different fields and neither calls the
 * other, so one can't stand in for the other.
 */
#include "foundation/player/GameDataController.h"

#include <algorithm>

#include "engine/DateTime.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "ranked/grade/QualifyCtrl.h"

namespace {
constexpr float kNameListDelay = 1;
constexpr float kNameListInterval = 0.2F;
constexpr std::size_t kGuestIdLength = 16;

struct NameList {
    std::vector<std::string>* names;
    const char* textKey;

    void Fill() const {
        // A filled list is left alone, so init_main and FillNameLists may run in either order, or
        // overlap, without reading a list twice.
        if (names->empty()) *names = Util::ToLanguageList(textKey);
    }
};

constexpr NameList kNameLists[] = {
    {&GameDataController::listProvinceName, "provinceNames"},
    {&GameDataController::listNetLastName, "netLastName"},
    {&GameDataController::listNetFirstName, "netFirstName"},
    {&GameDataController::listBankName, "tx_ui_bankrollName"},
};
}  // namespace

void GameDataController::init_game() {
    year = Player::initAge;
    yearNum = 0;
    Global::isGameStart = false;
    tag_heirloomSkillEnable3003 = true;
}

void GameDataController::GameOver() {
    Global::isGameStart = false;
}

void GameDataController::ResetAllData() {
    tag_actDrama = false;
    drama_season = Drama_Season::None;
    nextYearMoodSum = 0;

    surplusAddMoney = kMoneyGrantsPerLife;
    getPackRoomTime = kRoomGrantsPerLife;
    refeshFereTime = kFereRefreshesPerLife;
    refeshShopTime = kShopRefreshesPerLife;

    tag_sellNotChooseGoods = tag_sealEearning = true;
    tag_goodMulPrice_1001 = tag_fere3007ChooseSkill = false;
    tag_hasOpenBank = tag_hasOpenBankBranch = tag_hasOperateGood1005 = false;
    tag_triggerMoodDown = tag_triggerMoodUp = tag_triggerAssetViolent = false;

    collectSalina = sealEearning = expandRoom = buildUpIndustry = upGradeHouse = fereIncident = 0;
    industryBreakUpTime = bankBreakUpTime = bugLand = bugSalina = 0;

    dicACMRecord.clear();
    tag_acm1001 = tag_acm1002 = tag_acm1003 = tag_acm1004 = tag_acm1006 = tag_acm1007 = true;
    tag_acm1008 = tag_acm1009 = tag_acm1010 = tag_acm1011 = tag_acm1050 = true;
}

void GameDataController::RecordFere(int fereID) {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    // Bound by reference, since the count must change in the profile itself. The list follows the
    // spouse's sex, and a value other than Female leads to the male one.
    auto& married = profile.fereSex == Sex::Female ? profile.fereMarriedList.FemaleFereMarriedList
                                                   : profile.fereMarriedList.MaleFereMarriedList;
    const auto entry =
        std::find_if(married.begin(), married.end(), [fereID](const FereMarried& e) { return e.fereID == fereID; });
    if (entry == married.end()) {
        married.push_back({fereID, 1});
    } else {
        ++entry->marriedCount;
    }
}

// `at` throws for an id that the table lacks, before anything is recorded.
void GameDataController::RecordAchievement(int ID) {
    dicACMRecord.emplace(ID, dicACMOriData.at(ID));
}

AchievementSave& GameDataController::GetAchievementSave(int ID) {
    return *dicACMSave.at(ID);
}

// The four lists are filled no sooner than 1.0, 1.2, 1.4 and 1.6 seconds after the start, which
// keeps their reading out of a single frame.
Routine GameDataController::init_main() {
    co_await Seconds(kNameListDelay);
    for (const NameList& list : kNameLists) {
        list.Fill();
        co_await Seconds(kNameListInterval);
    }
}

void GameDataController::FillNameLists() {
    for (const NameList& list : kNameLists) list.Fill();
}

std::string GameDataController::GetGuestId() {
    // An empty value counts as no id. A new one is the first 16 characters of a random GUID, saved
    // at once so that later starts find the same.
    if (PlayerPrefs::GetString(kGuestIdKey).empty()) {
        PlayerPrefs::SetString(kGuestIdKey, Random::NewGuid().substr(0, kGuestIdLength));
        PlayerPrefs::Save();
    }
    return PlayerPrefs::GetString(kGuestIdKey);
}

Time_Day GameDataController::GetCurDay() {
    const int sinceSunday = DateTime::LocalNow().DayOfWeek();
    // Days count from Sunday as 0, so Wednesday, 3, is already D3; Sunday would become None and is
    // moved to D7.
    return sinceSunday == 0 ? Time_Day::D7 : static_cast<Time_Day>(sinceSunday);
}

std::string GameDataController::GetGameType() const {
    // The scenario is asked for first, so it names the mode even if the ranked flag is set as
    // well.
    if (tag_actDrama) return "剧本模式";
    if (QualifyCtrl::Instance().tag_qualifyMode) return "排位模式";
    return "休闲模式";
}
