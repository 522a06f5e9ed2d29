#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "foundation/player/Enums.h"
#include "foundation/player/SkillModifiers.h"

class FerePersonBase;
class Industry_Type_pf;
struct GoodsData;
enum class PropertyType;
struct GoodsItem_Pack;
enum class StoreResult;

// The life being played: cash, reputation, mood, goods, plots, spouses and records. There is one for the whole process,
// and it is never saved.
class Player : public SingletonMono<Player>, public SkillModifiers {
public:
    using SingletonMono::SingletonMono;
    using FereList = std::vector<std::shared_ptr<FerePersonBase>>;

    // `Init` prepares a life; `ResetData` clears what its skills and marriages left behind.
    void Init();
    void ResetData();
    void AddMaxYear(int year_count) { year_Max += year_count; }

    // Assets.
    double GetTotalMoney();
    double GetTotalIndustryMoney();
    double GetTotalMoneyMax() const { return totalMoneyMax; }

    // The life's record. `RecordByTotalMoney` keeps the highest total and writes each milestone of wealth once.
    void RecordByTotalMoney();
    void addPlayerRecord(std::string t_Record) { m_RecordList.push_back(std::move(t_Record)); }
    const std::vector<std::string>& GetPlayerRecord() const { return m_RecordList; }

    // Reputation and mood. The `Set…ToTarget` forms neither clamp nor tell anyone.
    int GetReputation() const { return reputation; }
    void ChangeReputation(int t_reputation);
    void SetReputationToTarget(int value) { reputation = value; }
    void ChangeMood(int t_mood);
    void SetMoodToTarget(int value) { mood = value; }
    // Counts one more breakdown.
    void AddMoodCount();

    // The steps of a turn that concern mood, in their order.
    void UpdateLastTotalMoney();
    void UpdateMoodBoomStateTime();
    void CalGoodsChangeMood();
    void CalIndustryValueChangeMood();
    void UpdateCurrentTotalMoney();
    void GetLastMoodOnNextYear();

    // Spouses. After changing `listFere`, call the first three in this order.
    void AddOrRemoveFere(const std::shared_ptr<FerePersonBase>& ferePersonBase, bool tag_addOrRemove);
    void CombineFere();
    void UpdateFereSkillMul();
    void AllFereMoveToHarmoneyList();
    // The married spouses of that property; null for None.
    FereList* FereListOf(PropertyType type);
    void ClearAllFere();
    void ClearFereLoveTime();

    // Putting goods into the warehouse, paid for or free, and selling them (economy/market/PlayerWarehouse.cpp).
    StoreResult BuyItemToPack(const GoodsItem_Pack& t_Item);
    StoreResult BuyItemToPackForAppointment(const GoodsItem_Pack& t_Item);
    // False, with nothing changed, unless the warehouse holds that many.
    bool SealItem(const GoodsData& goodsData, std::int64_t count, double sealPrice);
    // The share of a sale's profit that skills add to it.
    double SaleBonusRate() const;
    // Values the warehouse at the latest prices; `tag_allowResetMul` also starts a new year for the scenarios' rules.
    void UpdatePackTotalMoney(bool tag_allowResetMul);
    void OnlyResetPackItemTag();

    // Warehouse and plots.
    std::int64_t GetFreeRooms() const { return item_MaxCount - item_CurrentCount; }
    std::vector<std::shared_ptr<GoodsItem_Pack>>& GetPackItems() { return m_Items; }
    void UpdateDuration();
    // Takes the price without asking whether it can be paid.
    void BuyPackRoom(std::int64_t count, double perRoomPrice);
    std::vector<Handle<Industry_Type_pf>>& GetIndustryList() { return m_Industry_List; }
    int GetIndustryCount() const { return static_cast<int>(m_Industry_List.size()); }

    // Routines that last beyond scenes: the one-second ticker that turns the day, and the filling of the name lists.
    void StartRecordTime();
    void StartInitName();

    static constexpr int initAge = 15;
    static constexpr int overAge = 60;
    static constexpr int initMood = 50;
    static constexpr int moodRecoverTimeDefault = 2;  // the turns that a breakdown lasts
    static constexpr int packItemType_Conut = 5;      // the most kinds of goods in the warehouse
    static constexpr std::int64_t unlockRollIdentityMoney = 10'000'000;

    double money = 5000;  // cash
    int reputation = 0;
    int year_Max = 50;  // the age of retirement
    double gameOverMoney = 0;
    double totalIndustryMoney = 0;

    // Mood.
    int mood = 0;
    MoodState moodState = MoodState::Normal;
    int moodRecoverTime = 0;  // turns of breakdown left
    int moodWave_count = 0;   // breakdowns in this life
    double lastTotalMoney = 0;
    double currentTotalMoney = 0;

    // Spouses in order of marriage, by kind, and those that belong to a complete set.
    FereList listFere;
    FereList listFereHeaven;
    FereList listFereEarth;
    FereList listFereMan;
    FereList listFereHarmoney;
    FereList listFereCombine;
    int curFereSkillLevel = 1;
    int marriredTime = 0;
    bool tag_fereIncidentHappen = false;

    // Warehouse and plots.
    std::vector<std::shared_ptr<GoodsItem_Pack>> m_Items;
    std::int64_t item_MaxCount = 100;
    std::int64_t item_CurrentCount = 0;
    std::int64_t totalPackMoney = 0;
    std::vector<std::string> listItemName;  // goods ever sold at a profit since the game was started
    std::vector<Handle<Industry_Type_pf>> m_Industry_List;

    // The life's income by source, and its pastimes.
    double industrySeal = 0;
    double shopSeal = 0;
    double salinaSeal = 0;
    double bankSeal = 0;
    double betMoney = 0;
    int entertainCount = 0;

    // This turn's news of goods and of income is still to be shown.
    bool tag_ShowGoodsMsgYear = true;
    bool tag_ShowIncomeMsgYear = true;

    // The ticker's seconds: since the app last came to the front, and in this life.
    float online_time = 0;
    float play_time = 0;
    bool isStartRecord = false;

private:
    void CalculateIndentity();
    std::shared_ptr<GoodsItem_Pack> FindStack(const std::string& itemName) const;
    // Young and still poor: the market owes such a player one good year.
    bool IfNeedProtect();
    void DetectAchievement1012();
    void ReportAssetSwing(int moodChange, const char* textKey);
    Routine RecordRefreshTime();
    static void RefreshSignInTime();

    std::vector<std::string> m_RecordList;
    double totalMoneyMax = 0;
    double recordedWealth = 0;  // the milestones up to this total have their lines
    bool isFinishAchievement1012 = false;

    // A swing of assets moves the mood only when the turn began with at least this much.
    double moodEventMoney = 300'000;
};
