#pragma once

#include <string>

#include "foundation/tables/AbstractDBModel.h"

// An honour: one gained within a life, a challenge, or a level of a lifetime line.
struct AchievementData : AbstractEntity {
    std::string GetName() const;
    std::string GetPicture() const;
    // The condition as the player may read it.
    std::string GetCondition() const;

    int markID = 0;
    std::string name;
    std::string logic;
    bool tag_showLogic = false;
    std::string iconPath;
    bool tag_singleRound = false;  // a one-life challenge
    double value = 0;              // what its counter must reach
    double award = 0;              // talent points for a level of a line
    int grade = 0;                 // as a daily mission: 0 never, 1 the first or second, 2 the third
};

// Loads the honours and joins them with the profile's records.
class AchievementDataDBModel : public AbstractDBModel<AchievementDataDBModel, AchievementData> {
public:
    static constexpr auto FileName = "Achievement/AchievementData.data";
    static AchievementData MakeEntity(const GameDataTableParser& row);

    // Indexes the rows and the profile's saves, and adds a save for each honour that has none.
    void Init();

    // Null for an honour that does not exist.
    static const AchievementData* GetOriData(int markID);
    // For an honour that must exist: throws when it does not.
    static const AchievementData& Require(int markID);
};
