#pragma once

#include <array>

#include "foundation/profile/LocalSelfJsonData.h"

// The lifetime lines, each by the id of its first level.
enum class AchievementItem {
    Treasure = 2001,
    Honor = 2006,
    Matchmaker = 2011,
    Exhausted = 2016,
    Opportunity = 2021,
    Transaction = 2026,
    Industry = 2031,
    Collapse = 2036,
    Harmonious = 2041,
    Broken = 2046
};

// Where the profile keeps a lifetime line's count and the number of its levels that were claimed.
struct HonourLine {
    static constexpr int kLevels = 5;

    // The honour of a level, from 0.
    constexpr int IdOf(int level) const { return static_cast<int>(item) + level; }

    AchievementItem item;
    double LocalSelfJsonData::*counter;
    int AchievementLevel::*claimed;
};

inline constexpr std::array<HonourLine, 10> kHonourLines{{
    {AchievementItem::Treasure, &LocalSelfJsonData::cumulationMoney, &AchievementLevel::treasure},
    {AchievementItem::Honor, &LocalSelfJsonData::cumulationReputation, &AchievementLevel::honor},
    {AchievementItem::Matchmaker, &LocalSelfJsonData::cumulationMeetFere, &AchievementLevel::matchmaker},
    {AchievementItem::Exhausted, &LocalSelfJsonData::collectSalina, &AchievementLevel::exhausted},
    {AchievementItem::Opportunity, &LocalSelfJsonData::sealEearning, &AchievementLevel::opportunity},
    {AchievementItem::Transaction, &LocalSelfJsonData::expandRoom, &AchievementLevel::transaction},
    {AchievementItem::Industry, &LocalSelfJsonData::buildUpIndustry, &AchievementLevel::industry},
    {AchievementItem::Collapse, &LocalSelfJsonData::bankBreakUpTime, &AchievementLevel::collapse},
    {AchievementItem::Harmonious, &LocalSelfJsonData::upGradeHouse, &AchievementLevel::harmonious},
    {AchievementItem::Broken, &LocalSelfJsonData::fereIncident, &AchievementLevel::broken},
}};
