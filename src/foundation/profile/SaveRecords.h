#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

// The sub-records of the saved profile. Field names are the keys of the stored JSON, and enumerations are stored by
// value: rename or reorder nothing. A new field must also be listed in ProfileJson.cpp.

// Honours and daily missions are counted in arrays indexed by honour id - kFirstHonourId.
inline constexpr int kFirstHonourId = 1000;
inline constexpr std::size_t kHonourSlots = 51;

// No rule uses gifts; they stay so that stored profiles keep their form.
struct GiftState {
    std::string giftName;
    bool state = false;
};

struct GiftStateList {
    std::vector<GiftState> giftList;
};

struct GoodsState {
    int leafID = 0;        // the good's id
    bool tag_sell = true;  // among the eight that the market trades
    bool tag_unlock = true;
};

struct GoodsStateList {
    std::vector<GoodsState> listGoodsState;
};

struct FereMarried {
    int fereID = 0;
    int marriedCount = 0;  // over all lives
};

// Every spouse ever married, by the spouses' sex.
struct FereMarriedList {
    std::vector<FereMarried> FemaleFereMarriedList;
    std::vector<FereMarried> MaleFereMarriedList;
};

// `ALL` names the view of every grade.
enum class HeirloomQuality { None, N, R, SR, SSR, ALL };

// One owned heirloom.
struct HeirloomSave {
    int ID = 0;      // its kind
    int markID = 0;  // the number of this copy, never reused
    bool tag_equip = false;
    HeirloomQuality quality = HeirloomQuality::None;
    int star = 0;  // 0 is one star
};

// The heirloom collection.
struct HeirloomSaveList {
    // Null unless `quality` is one of the four grades.
    std::vector<HeirloomSave>* GetSaveList(HeirloomQuality quality);
    int curCount() const;

    int curMarkID = 0;  // the number that the next new heirloom gets
    std::vector<HeirloomSave> listHeirloomSaveN;
    std::vector<HeirloomSave> listHeirloomSaveR;
    std::vector<HeirloomSave> listHeirloomSaveSR;
    std::vector<HeirloomSave> listHeirloomSaveSSR;
    std::array<int, 3> listEquip{-1, -1, -1};  // the `markID` in each slot, or -1
};

struct HeirloomEquipGrooveUnlockSave {
    std::array<int, 3> listUnlock{1, 0, 0};  // 1 for an open slot
};

struct TalentSaveLeaf {
    int leafID = 0;  // the talent's `markID`
    int curLevel = 0;
};

struct TalentSave {
    // The entry of a talent, added at level 0 when there is none.
    TalentSaveLeaf& FindLeaf(int markID);

    std::vector<TalentSaveLeaf> allLeaves;
};

struct AchievementSave {
    int markID = 0;
    double count = 0;  // times gained, over all lives
    bool tag_get = false;
    bool tag_getReward = false;
};

struct AchievementSaveList {
    // A deque, because `GameDataController::dicACMSave` points at the entries while more are appended.
    std::deque<AchievementSave> listACMSave;
};

// The claimed level, 0 to 5, of each of the archive's honour lines, and the challenges ever reached.
struct AchievementLevel {
    int treasure = 0;
    int honor = 0;
    int matchmaker = 0;
    int exhausted = 0;
    int opportunity = 0;
    int transaction = 0;
    int industry = 0;
    int collapse = 0;
    int harmonious = 0;
    int broken = 0;
    bool isInit = false;
    std::array<bool, kHonourSlots> isFinishedAchievements{};
};

struct DailyMissionData {
    bool isEligibleForAward = false;   // the current mission is complete and not yet claimed
    std::vector<int> ID_MissionList;   // today's missions in the order drawn
    int missionAccomplishedCount = 0;  // rewards claimed today, and so the index of the current mission
    bool isFinished = false;
    bool isInitToday = false;
    std::array<double, kHonourSlots> values{};
};

struct SignInExtRewardRec {
    std::vector<int> listExt;  // the `markTimeNum` of every claimed extra reward
};

// The port idle game.
struct HookSaveData {
    int hook_Lv = 1;
    double hook_money = 80;
    double hook_totalMoney = 0;  // progress towards the next `hook_Lv`
    double hook_LvMoney = 0;     // all income ever
    int ship_countLv = 1;
    int ship_loadLv = 1;
    int ship_speedLv = 1;
    int port_Lv = 1;
    std::vector<std::string> save_PortList;  // the extra ports opened, such as "Port_05"
    float adTime_remain = -1;                // seconds of speed-up left, or -1
    std::string incomeTime;                  // when this record was last brought up to date, in UTC+8
};

struct HookRewardData {
    std::vector<int> rewardRecord;  // the claimed port rewards
};

// Bronze, silver, gold, platinum, diamond, grandmaster, king.
enum class Qualifying_BigLevel { None, Qingtong, Baiyin, Huangjin, Bojin, Zuanshi, Zongshi, Wangzhe };
enum class Qualifying_SmallLevel { None, Level5, Level4, Level3, Level2, Level1, Infinite };

// The standing in ranked play.
struct CurQualifyingMsg {
    Qualifying_BigLevel bigLv = Qualifying_BigLevel::Qingtong;
    Qualifying_SmallLevel smallLv = Qualifying_SmallLevel::Level3;
    int curIntegral = 0;  // ranked points
};
