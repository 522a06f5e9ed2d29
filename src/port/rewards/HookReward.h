#pragma once

#include <set>
#include <string>
#include <vector>

#include "foundation/tables/AbstractDBModel.h"
#include "foundation/tables/AbstractEntity.h"

// What a level of the port unlocks in later lives. The profile keeps only the ids of the claimed ones.
struct HookReward : AbstractEntity {
    bool IsReached() const;
    bool IsClaimed() const;
    bool CanClaim() const { return IsReached() && !IsClaimed(); }
    // Sets or clears the flag on the row that it names.
    void SetUnlocked(bool unlocked) const;

    // Words and pictures (as resource paths). A spouse's are those of the player's chosen sex.
    std::string GetName() const;
    std::string GetText(const std::string& key) const;
    std::string GetIcon() const;
    std::string GetRewardSprite() const;

    std::string rewardType;  // "goods", "fere", "industry", "house" or "func"
    std::string desc;
    int needLevel = 0;
    int goodId = 0;
    int fereId = 0;
    int industryId = 0;
    int houseId = 0;
    int funcId = 0;
    std::string showDesc;
    std::string getDesc;
    std::string iconPath;

private:
    static inline std::set<int> addYearUp_record;  // the applied rewards that give one more upgrade a year
};

class HookRewardDBModel : public AbstractDBModel<HookRewardDBModel, HookReward> {
public:
    static constexpr auto FileName = "Hook/HookReward.data";
    static HookReward MakeEntity(const GameDataTableParser& row);

    // Every reward but those of the spouses who are won elsewhere.
    std::vector<const HookReward*> Offered();
    // The first one beyond the port's level, or null.
    const HookReward* Next();
};
