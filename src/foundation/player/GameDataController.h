#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "foundation/player/Enums.h"
#include "foundation/util/OrderedMap.h"

class FerePersonBase;
struct AchievementData;
struct AchievementSave;
struct CharacterData;
struct GoodsData;
struct StoreData;

// The run's tuning constants, the lookups built from the tables, the age, and the flags and counts of the current life.
// Nothing here is saved.
class GameDataController : public Singleton<GameDataController> {
public:
    // A life's start, end and clearing up.
    void init_game();
    static void GameOver();
    void ResetAllData();

    // Counts a marriage in the profile, without saving it.
    static void RecordFere(int fereID);
    // Notes an honour as reached in this life.
    void RecordAchievement(int ID);
    // The profile's own entry of an honour; throws for an id that has none.
    AchievementSave& GetAchievementSave(int ID);

    // The name lists: filled bit by bit after start-up, or at once by whoever needs them sooner.
    static Routine init_main();
    static void FillNameLists();

    // The guest id, made on first use. A cloud copy brings its own, which is kept under the same key.
    static std::string GetGuestId();
    static constexpr auto kGuestIdKey = "openid";
    // The weekday on the device's own clock.
    static Time_Day GetCurDay();
    // The mode's name in analytics events.
    std::string GetGameType() const;

    // Tuning.
    static constexpr const char* talentVersion = "1.0.0";
    static constexpr int RefreshTimeHour = 5;     // a day begins at 05:00 in UTC+8
    static constexpr double openBankLimit = 1e9;  // total assets that open the bank and the army
    static constexpr int roomLimit = 999;         // an heirloom raises the warehouse's room no further
    static constexpr int warmFrontier = 3;        // lives to be ended before one can be eased
    static constexpr int firstChargeAwardFereID = 2001;
    static constexpr float fereWelcomeDelay = 1;  // seconds
    static constexpr int talentPointValue = 1000;
    static constexpr int freeTicketValue = 3;

    // The total talent levels that open features.
    static constexpr int hookUnlockLv = 1;
    static constexpr int heirloomUnlockLv = 3;
    static constexpr int qualifyUnlockLv = 5;

    // The total assets at which each asset level above the lowest begins.
    static constexpr double assetLv1 = 1e6;
    static constexpr double assetLv2 = 1e7;
    static constexpr double assetLv3 = 1e8;
    static constexpr double assetLv4 = 1e9;
    static constexpr double assetLv5 = 1e10;
    static constexpr double assetLv6 = 1e12;

    // Daily limits and rewards of the videos.
    static constexpr int doubleTalentPointTime = 3;
    static constexpr int dramaADLimit_playTime = 3;
    static constexpr int heirloomADBoxLimit = 10;
    static constexpr int hookADMaxCount = 5;
    static constexpr int hookADRefeshTime = 3599;    // seconds until one more port income video
    static constexpr float ADCD_mainGetDiamond = 0;  // seconds between two diamond videos
    static constexpr std::array<double, 8> listDiamondADReward{20, 20, 20, 20, 20, 20, 20, 20};

    // Video offers left in this life; `ResetAllData` refills them.
    static constexpr int kMoneyGrantsPerLife = 5;
    static constexpr int kRoomGrantsPerLife = 5;
    static constexpr int kFereRefreshesPerLife = 3;
    static constexpr int kShopRefreshesPerLife = 10;
    static inline int surplusAddMoney = kMoneyGrantsPerLife;
    static inline int getPackRoomTime = kRoomGrantsPerLife;
    static inline int refeshFereTime = kFereRefreshesPerLife;
    static inline int refeshShopTime = kShopRefreshesPerLife;

    // Names.
    static inline std::vector<std::string> listProvinceName;
    static inline std::vector<std::string> listNetLastName;
    static inline std::vector<std::string> listNetFirstName;
    static inline std::vector<std::string> listBankName;

    // Lookups that the table loaders fill. Plain pointers lead to the loaders' rows.
    static inline std::map<int, std::shared_ptr<FerePersonBase>> Appointment_Persons_Datas;  // spouse prototypes
    static inline std::vector<int> Remark_Reputation_Datas;
    static inline std::map<std::string, std::string> Remark_Content_Datas;  // remark code to text key
    // The shop's offers by kind, in the table's order, which is the order of their cards.
    static inline OrderedMap<int, StoreData*> dicStoreData_talent;
    static inline OrderedMap<int, StoreData*> dicStoreData_Diamond;
    static inline OrderedMap<int, StoreData*> dicStoreData_Ticket;
    static inline std::map<int, CharacterData*> dicCharacter_Datas;
    std::map<int, int> dicSignIn7Fere;  // spouse id to the index of the sign-in reward that gives her
    std::map<int, AchievementData*> dicACMOriData;
    std::map<int, AchievementSave*> dicACMSave;  // into the profile; emptied when another profile is loaded

    // The process.
    static inline SceneType sceneType = SceneType::Loading;
    static inline bool tag_enterGame = false;  // the main menu has finished starting once

    // The current life.
    static inline int year = 20;  // the age
    static inline int nextYearMoodSum = 0;
    static inline bool tag_warm = false;                                     // an eased life
    static inline OrderedMap<int, std::shared_ptr<GoodsData>> itemMidDatas;  // its eight goods
    std::vector<std::shared_ptr<GoodsData>> currentItems;                    // those on offer this year
    int yearNum = 0;                                                         // turns played
    bool tag_actDrama = false;
    Drama_Season drama_season = Drama_Season::None;
    Time_Day dramaCurDay = Time_Day::None;

    // What may still happen, or is about to.
    bool tag_sellNotChooseGoods = true;  // the notice that a good is not traded in this life
    bool tag_heirloomSkillEnable3003 = true;
    bool tag_goodMulPrice_1001 = false;
    bool tag_fere3007ChooseSkill = false;
    bool tag_sealEearning = true;  // this year's first profitable sale is still to be counted

    // What has happened in this life; some spouses ask for it.
    bool tag_hasOpenBank = false;
    bool tag_hasOpenBankBranch = false;
    bool tag_hasOperateGood1005 = false;
    bool tag_triggerMoodDown = false;
    bool tag_triggerMoodUp = false;
    bool tag_triggerAssetViolent = false;

    // Counts of this life.
    double collectSalina = 0;
    double sealEearning = 0;
    double expandRoom = 0;
    double buildUpIndustry = 0;
    double upGradeHouse = 0;
    double fereIncident = 0;
    double industryBreakUpTime = 0;
    double bankBreakUpTime = 0;
    double bugLand = 0;    // plots bought
    double bugSalina = 0;  // salt fields bought

    // The honours reached in this life, and the checks that have not yet fired.
    OrderedMap<int, AchievementData*> dicACMRecord;
    bool tag_acm1001 = true;
    bool tag_acm1002 = true;
    bool tag_acm1003 = true;
    bool tag_acm1004 = true;
    bool tag_acm1006 = true;
    bool tag_acm1007 = true;
    bool tag_acm1008 = true;
    bool tag_acm1009 = true;
    bool tag_acm1010 = true;
    bool tag_acm1011 = true;
    bool tag_acm1050 = true;
};
