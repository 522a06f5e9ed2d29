#pragma once

#include <span>

// What a video can be watched for, in the order in which due rewards are granted.
enum class Placement {
    DelayRetirement,
    MoneyOffer,
    AgeOffer,
    IndustryIncome,
    HeirloomBox,
    Diamonds,
    TalentPoints,
    TalentPointsRanked,
    TalentPointsScenario,
    ScenarioPlay,
    PackRoom,
    RefreshSpouses,
    RefreshMarket,
    AvoidMoodEvent,
    PortSpeed,
    PortOfflineIncome,
    PortIncome,
    DailyMission,
};

// The fixed facts of one placement.
struct PlacementData {
    static const PlacementData& Of(Placement placement);
    static std::span<const PlacementData> All();

    Placement placement;
    bool& flag;  // up while its reward is due
    bool loweredByLoadError;
    const char* noVideoText;

    // Its names in the analytics.
    const char* eventName;
    const char* source;
    const char* description = source;
};
