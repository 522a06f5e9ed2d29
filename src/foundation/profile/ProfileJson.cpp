/*
 * Turns the saved profile and the heirloom collection into JSON text and back, driven by one list
 * of field names per record type. A list expands into a `VisitFields` overload, and the recursive
 * `Write` and `Read` walk a record through it, so both directions use the same keys. Reading
 * starts from a default record and fills in what the text holds, so a save without some field
 * still loads. A value of the wrong kind throws instead, and `PlayerPrfsTools` then turns to the
 * backup.
 */
#include "foundation/profile/ProfileJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "engine/Numbers.h"
#include "engine/Utf8.h"
#include "foundation/util/BoundedJson.h"

namespace {
using Json = nlohmann::ordered_json;

// A whole number beyond this comes from a damaged record, and counting on from it could overflow.
constexpr double kLargestCount = 1e9;

// Defines `VisitFields(record, visit)`, which calls `visit(key, field)` for each field. The structured binding stops
// the build when a record has a field that is not listed; the list must be in the record's own order.
#define SAVED_FIELDS(Record, ...)                                 \
    template <class R, class Visit>                               \
    requires std::is_same_v<std::remove_const_t<R>, Record>       \
    void VisitFields(R& record, Visit visit) {                    \
        static const auto keys = utf8::Split(#__VA_ARGS__, ", "); \
        auto& [__VA_ARGS__] = record;                             \
        VisitEach(keys, visit, __VA_ARGS__);                      \
    }

// Pairs names with fields by position. The names are the macro's arguments as text, where a line
// break has become one space, so splitting at a comma and a space also works for lists over
// several lines.
template <class Visit, class... Fields>
void VisitEach(const std::vector<std::string>& keys, Visit visit, Fields&... fields) {
    // The comma fold runs from left to right, which keeps the iterator in step with the fields:
    // for `GiftState`, "giftName" and then "state".
    auto key = keys.begin();
    (visit(*key++, fields), ...);
}

// These names are also the keys in stored saves, so after a rename the old key is no longer looked
// up. Binding goes by position: swapping `tag_sell` and `tag_unlock` in the list would still
// compile, but file each value under the other's key.
SAVED_FIELDS(GiftState, giftName, state)
SAVED_FIELDS(GiftStateList, giftList)
SAVED_FIELDS(GoodsState, leafID, tag_sell, tag_unlock)
SAVED_FIELDS(GoodsStateList, listGoodsState)
SAVED_FIELDS(FereMarried, fereID, marriedCount)
SAVED_FIELDS(FereMarriedList, FemaleFereMarriedList, MaleFereMarriedList)
SAVED_FIELDS(HeirloomSave, ID, markID, tag_equip, quality, star)
SAVED_FIELDS(HeirloomSaveList, curMarkID, listHeirloomSaveN, listHeirloomSaveR, listHeirloomSaveSR, listHeirloomSaveSSR,
             listEquip)
SAVED_FIELDS(HeirloomEquipGrooveUnlockSave, listUnlock)
SAVED_FIELDS(TalentSaveLeaf, leafID, curLevel)
SAVED_FIELDS(TalentSave, allLeaves)
SAVED_FIELDS(AchievementSave, markID, count, tag_get, tag_getReward)
SAVED_FIELDS(AchievementSaveList, listACMSave)
SAVED_FIELDS(AchievementLevel, treasure, honor, matchmaker, exhausted, opportunity, transaction, industry, collapse,
             harmonious, broken, isInit, isFinishedAchievements)
SAVED_FIELDS(DailyMissionData, isEligibleForAward, ID_MissionList, missionAccomplishedCount, isFinished, isInitToday,
             values)
SAVED_FIELDS(SignInExtRewardRec, listExt)
SAVED_FIELDS(HookSaveData, hook_Lv, hook_money, hook_totalMoney, hook_LvMoney, ship_countLv, ship_loadLv, ship_speedLv,
             port_Lv, save_PortList, adTime_remain, incomeTime)
SAVED_FIELDS(HookRewardData, rewardRecord)
SAVED_FIELDS(CurQualifyingMsg, bigLv, smallLv, curIntegral)
SAVED_FIELDS(LocalSelfJsonData, userId, tag_unlockRollIdentity, tag_FirstTimeIn, tag_FirstTimeInQuailifying, fereSex,
             name, historicHighMoney, allRound, retireMoneyAvg, talent_level, onHookAdSpeedTime, onHookAd30Time,
             diamondAdTime, curSeason, wangzheMedalTime, millionaireTime, multimillionaireTime, oneHundredMillion,
             unknownTime, littleFameTime, wellKnownTime, LegendsTime, talentPoint, diamond, freeWatchTicket,
             talentVersion, tag_deleteAD, tag_Sound, tag_BgSound, tag_comment, tag_unlockQualifying,
             tag_unlockFamilyInfluence, tag_unlockHeirloom, familyInfItemCurLevel, doublePointTimes,
             doublePointTimes_AD, hook_Income_ADCount, hook_adTime_remain, tag_onHookGuid, m_GiftStateList,
             dailyMissionData, achievementLevel, fereMarriedList, goodsStateList, heirloomSaveList,
             heirloomEquipGrooveUnlockSave, tag_freeLottery, heirloomADBoxTime, heirloomSilverTime, heirloomGoldTime,
             heirloomRamdomSSR, m_CurQualifyingMsg, talentSave, hookSave, hookReward, signInTime_7, signInRewardIndex_7,
             tag_signInGetAward_7, tag_signInAllowAward_7, gameVersion, isCompleteChallenge, isCompleteAchievement_1012,
             isCompleteAchievement_1014, isShowAchievement_1014, warmCal, signInExtRewardRec, dramaPlayCount,
             dramaADcount, dramaPlayDay, dramaBestRecord_s1, dramaBestRecord_s2, dramaBestRecord_s3_1,
             dramaBestRecord_s4, dramaBestRecord_s5, dramaBestRecord_s6, dramaBestRecord_s7, isFirstChargeBuyDiamond,
             isInitFirstCharge, isUnlockFere_Store, isInitUnlockFere_Store, isShowFirstChargeAward,
             isWaitGetChargeAward, isFirstCharge, playGameTimes, totalPay, isUnlockFirstChargeFere, achievementSaveList,
             cumulationMoney, cumulationReputation, cumulationMeetFere, collectSalina, sealEearning, expandRoom,
             buildUpIndustry, industryBrokeDown, bankBreakUpTime, upGradeHouse, fereIncident, tag_famousFamily)

#undef SAVED_FIELDS

template <class T>
concept Scalar = std::is_scalar_v<T> || std::is_same_v<T, std::string>;

// Strings have `size()` too, hence the exclusion. A record type that gained a `size()` member
// would be taken for a list.
template <class T>
concept List = !Scalar<T> && requires(T list) {
    list.size();
};

template <class T>
Json Write(const T& value) {
    if constexpr (Scalar<T>) {
        return value;
    } else if constexpr (List<T>) {
        // An explicit array makes an empty list `[]`. A default `Json` is null, which `Read`
        // skips, so the field would come back with its default contents.
        Json list = Json::array();
        for (const auto& element : value) list.push_back(Write(element));
        return list;
    } else {
        Json object = Json::object();
        VisitFields(value, [&object](const std::string& key, const auto& field) { object[key] = Write(field); });
        return object;
    }
}

// A null or missing value keeps its default, and an array of fixed length keeps its length.
template <class T>
void Read(const Json& json, T& value) {
    if (json.is_null()) return;
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        // Clamping comes before the conversion, so a stored 3000000000 becomes 1000000000 and fits
        // an int.
        value = static_cast<T>(RoundToInt(std::clamp(json.get<double>(), -kLargestCount, kLargestCount)));
    } else if constexpr (Scalar<T>) {
        json.get_to(value);
    } else if constexpr (List<T>) {
        // Without this check `{}`, whose size is 0, would pass as an empty list.
        if (!json.is_array()) throw std::runtime_error("a list was expected");
        if constexpr (requires { value.resize(0); }) value.resize(json.size());
        // Both bounds matter for a fixed array: with four places, six stored values lose the last
        // two, and three leave the fourth at its default.
        for (std::size_t i = 0; i < value.size() && i < json.size(); ++i) Read(json[i], value[i]);
    } else {
        // `find` on anything but an object just reports nothing found, so a stored 5 would
        // otherwise pass as a record full of defaults.
        if (!json.is_object()) throw std::runtime_error("a record was expected");
        VisitFields(value, [&json](const std::string& key, auto& field) {
            if (const auto stored = json.find(key); stored != json.end()) Read(*stored, field);
        });
    }
}

template <class Record>
std::string Dump(const Record& record) {
    // With `replace`, a broken UTF-8 sequence, such as a name cut inside a character, becomes a
    // replacement character. The default handler would throw, and the save path does not catch
    // that.
    return Write(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

std::string ToJson(const LocalSelfJsonData& profile) {
    return Dump(profile);
}

std::string ToJson(const HeirloomSaveList& collection) {
    return Dump(collection);
}

template <class Record>
Record FromJson(std::string_view text) {
    const Json json = BoundedJson::Parse<Json>(text);
    // `Read` returns at once on null, so a text of just `null` would count as a loaded, default
    // profile and the backup would not be tried.
    if (json.is_null()) throw std::runtime_error("a record was expected");
    Record record;
    Read(json, record);
    return record;
}

// The template's body is in this source file, so a further record type needs its own instantiation
// here before other files can link to it.
template LocalSelfJsonData FromJson(std::string_view);
template HeirloomSaveList FromJson(std::string_view);
