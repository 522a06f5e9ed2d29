#pragma once

#include <array>
#include <string>

#include "foundation/player/Enums.h"
#include "foundation/profile/SaveRecords.h"

// The profile: everything that outlives a life, with the values of a new player. A copy shares nothing with its source.
// Field names are the keys of the stored JSON; a new field must also be listed in ProfileJson.cpp. Those marked
// "unused" stay so that stored profiles keep their form.
struct LocalSelfJsonData {
    std::string userId;  // the cloud account that last uploaded this profile
    bool tag_unlockRollIdentity = false;
    bool tag_FirstTimeIn = true;              // still in the first, guided life
    bool tag_FirstTimeInQuailifying = false;  // ranked play has been entered
    Sex fereSex = Sex::Female;                // of the spouses the player courts
    std::string name;                         // empty until the player is named
    double historicHighMoney = 0;
    double allRound = 0;  // lives ended
    double retireMoneyAvg = 0;
    int talent_level = 0;  // copy of the total talent level

    std::string onHookAdSpeedTime = "5/23/2019 0:00:00 AM";  // the port's last speed-up, in UTC+8
    std::string onHookAd30Time = "5/23/2019 0:00:00 AM";     // unused
    int diamondAdTime = 0;                                   // diamond videos watched today
    int curSeason = 1;                                       // of ranked play
    int wangzheMedalTime = 0;                                // top-rank medals won

    int millionaireTime = 0;       // lives ended with a million or more…
    int multimillionaireTime = 0;  // …ten million or more
    int oneHundredMillion = 0;     // …a hundred million or more
    int unknownTime = 0;           // lives ended with a reputation of 1000 or more…
    int littleFameTime = 0;        // …500 to 999
    int wellKnownTime = 0;         // …60 to 499
    int LegendsTime = 0;           // …1 to 59

    double talentPoint = 180;
    double diamond = 0;
    double freeWatchTicket = 0;  // each takes the place of one video
    std::string talentVersion = "1.0.0";
    bool tag_deleteAD = false;  // unused

    bool tag_Sound = true;
    bool tag_BgSound = true;
    bool tag_comment = false;                // unused
    bool tag_unlockQualifying = false;       // unused
    bool tag_unlockFamilyInfluence = false;  // unused
    bool tag_unlockHeirloom = false;         // unused
    std::string familyInfItemCurLevel;       // unused
    int doublePointTimes = 0;

    int doublePointTimes_AD = 0;    // talent-point doublings used today
    int hook_Income_ADCount = 0;    // port income videos available
    int hook_adTime_remain = 1800;  // seconds until there is one more
    bool tag_onHookGuid = false;    // the port's guide is done

    GiftStateList m_GiftStateList;
    DailyMissionData dailyMissionData;
    AchievementLevel achievementLevel;
    FereMarriedList fereMarriedList;
    GoodsStateList goodsStateList;
    HeirloomSaveList heirloomSaveList;  // stored under a key of its own
    HeirloomEquipGrooveUnlockSave heirloomEquipGrooveUnlockSave;

    bool tag_freeLottery = true;  // today's free draw is unused
    int heirloomADBoxTime = 0;    // boxes opened today: by video…
    int heirloomSilverTime = 0;   // …silver
    int heirloomGoldTime = 0;     // …gold
    int heirloomRamdomSSR = 0;    // gold draws towards the guaranteed top grade

    CurQualifyingMsg m_CurQualifyingMsg;
    TalentSave talentSave;
    HookSaveData hookSave;
    HookRewardData hookReward;

    std::string signInTime_7 = "5/23/1949 0:00:00 AM";  // the last claim
    int signInRewardIndex_7 = -1;                       // the last day claimed
    bool tag_signInGetAward_7 = false;                  // today's reward is claimed
    bool tag_signInAllowAward_7 = true;

    std::string gameVersion = "0.0.0";  // whose announcement was last shown
    bool isCompleteChallenge = false;
    bool isCompleteAchievement_1012 = false;
    bool isCompleteAchievement_1014 = false;
    bool isShowAchievement_1014 = true;  // honour 1014 is still to be announced
    int warmCal = 0;                     // lives until the next eased one
    SignInExtRewardRec signInExtRewardRec;

    int dramaPlayCount = 0;  // scenario plays used on `dramaPlayDay`
    int dramaADcount = 0;    // extra plays gained by video today
    Time_Day dramaPlayDay = Time_Day::None;
    double dramaBestRecord_s1 = 0;
    double dramaBestRecord_s2 = 0;
    double dramaBestRecord_s3_1 = 200'000'000'000;  // here less is better
    double dramaBestRecord_s4 = 0;
    double dramaBestRecord_s5 = 0;
    double dramaBestRecord_s6 = 0;
    double dramaBestRecord_s7 = 0;

    std::array<bool, 6> isFirstChargeBuyDiamond{};  // each pack's first-time bonus is still open
    bool isInitFirstCharge = false;
    std::array<bool, 6> isUnlockFere_Store{};
    bool isInitUnlockFere_Store = false;
    bool isShowFirstChargeAward = false;
    bool isWaitGetChargeAward = false;
    bool isFirstCharge = true;  // the first-pack gift is still offered

    int playGameTimes = 0;  // lives started
    double totalPay = 0;
    bool isUnlockFirstChargeFere = false;

    AchievementSaveList achievementSaveList;
    double cumulationMoney = 0;  // this and the next ten: sums over all lives
    double cumulationReputation = 0;
    double cumulationMeetFere = 0;
    double collectSalina = 0;
    double sealEearning = 0;
    double expandRoom = 0;
    double buildUpIndustry = 0;
    double industryBrokeDown = 0;
    double bankBreakUpTime = 0;
    double upGradeHouse = 0;
    double fereIncident = 0;
    bool tag_famousFamily = false;  // unused
};
