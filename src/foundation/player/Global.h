#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/player/Enums.h"
#include "foundation/util/StringToStruct.h"

// Flags of the running process that several features share, and the skill-parameter lookups. Nothing here is saved.
struct Global {
    // Appends one parameter for each ";"-separated entry.
    static void SetSkillParamsList(std::vector<StringToStruct>& list, std::string_view fullSkillParamString);
    // The first entry of that parameter and level, or null.
    static const StringToStruct* GetParam(const std::vector<StringToStruct>& list, int skillID, int levelID);
    static std::string GetDayName(Time_Day time_Day);

    // Saved talent levels of another version are refunded.
    static constexpr const char* talentVersion = "1.0.0";

    static inline bool first_login = false;     // the first start on this device
    static inline bool tag_firstRound = false;  // this life is the guided first one
    static inline bool isGameStart = false;     // a life is in progress
    static inline int industryYearUp_ext = 0;   // extra industry upgrades a year, won in the port

    // Guides that are due on the main menu.
    static inline bool tag_talentGuid = false;
    static inline bool tag_signIn7Guid = false;
    static inline bool tag_heirloomGuid = false;
    static inline bool tag_qualifyGuid = false;

    // The archive has news on its market page, on its honours page.
    static inline bool achieve_Masket = false;
    static inline bool achieve_Achievement = false;

    // What the rewarded video being shown is to grant.
    static inline bool tag_delayRetired = false;
    static inline bool tag_rollHeirloomADBox = false;
    static inline bool tag_ADAddMoney = false;
    static inline bool tag_ADAddMoneyNew = false;
    static inline bool tag_ADIndustry = false;
    static inline bool tag_DoubelSciencePointAD = false;
    static inline bool tag_DoubelSciencePointAD_Qualifying = false;
    static inline bool tag_DoubelSciencePointAD_Drama = false;
    static inline bool tag_AddPlayTime_Drama = false;
    static inline bool tag_diamondADReward = false;
    static inline bool tag_getPackRoomAD = false;
    static inline bool tag_refeshFereAD = false;
    static inline bool tag_refeshShopAD = false;
    static inline bool tag_avoidAD = false;
    static inline bool tag_ADHookSpeed = false;
    static inline bool tag_ADHookDouble = false;
    static inline bool tag_ADHook30 = false;
    static inline bool tag_ADDailyMissionDouble = false;
};
