#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/player/Enums.h"
#include "foundation/tables/AbstractDBModel.h"

class ChildEntity;

// A kind of business: a row of the industry table, or a copy of it that stands on a plot and keeps its own books.
// Nothing here moves the player's money; the plot does.
struct IndustryData : AbstractEntity {
    static constexpr int kHighestPricedLevel = 10;

    // Starts a business at level 1, worth what it cost to build.
    void Init();
    void NextYear();

    // Levels. The value is the sum of the steps paid for; a downgrade pays off the deficit first.
    double GetUpCost() const;
    void UpLevel();
    double GetDownValue() const;
    double GetDownEarn() const;
    void DownLevel();
    // The upgrades allowed in one year.
    int MaxUpsPerYear() const;
    bool HasUsedYearsUps() const { return cur_Upleve_Round >= MaxUpsPerYear(); }

    // Rolls the year and returns what it pays. A loss is never charged: it is carried, and can close the business.
    double GetIncome(bool ifNeddProtect);
    bool CheckWillClose(double t_Incom) const { return cur_Value + t_Incom < stop_K * cur_Value; }
    bool CheckOpenState() const { return !CheckWillClose(cur_Incom); }
    void SupIndustry(double supMoney);

    // Its worth after the deficit.
    double GetSaleMoney() const { return cur_level > 0 ? cur_Value + cur_Incom : 0; }
    double GetRealVale() const;

    std::string name;
    ChildPropertyType industryType = ChildPropertyType::None;
    int buildTime = 0;
    float price = 0;
    float income_min = 0;  // yearly returns, as shares of the value
    float income_max = 0;
    float stop_K = 0;  // it closes below this share of its value…
    float sale_K = 0;  // …and then pays back this share
    int levelMax_Round = 0;
    int level_Max = 0;
    std::string iconPath;
    std::string build_iconPath;
    std::string open_iconPath;
    bool tag_show = false;  // unlocked
    std::string des_content;
    std::string tip;

    int cur_BuildTime = 0;
    double cur_Value = 0;
    double cur_Incom = 0;  // the carried balance: a deficit, but for a beginner's protected year
    double last_Incom = 0;
    int cur_level = 0;
    int cur_Upleve_Round = 0;
    std::shared_ptr<ChildEntity> childEntity;  // its manager, if any

private:
    double StepCost(int fromLevel) const;
    float RollReturn() const;
};

// Loads the kinds of business.
class IndustryDataDBModel : public AbstractDBModel<IndustryDataDBModel, IndustryData> {
public:
    static constexpr auto FileName = "Industry/IndustryData.data";
    static IndustryData MakeEntity(const GameDataTableParser& row);
};

// The row at position L prices the step from level L, in multiples of a kind's price.
struct UpCount : AbstractEntity {
    std::int64_t upCount = 0;
};

class UpCountDBModel : public AbstractDBModel<UpCountDBModel, UpCount> {
public:
    static constexpr auto FileName = "Industry/UpCount.data";
    static UpCount MakeEntity(const GameDataTableParser& row) { return {.upCount = row.Long("upCount")}; }
};

// The row at position n prices the plot bought while n are owned. There are as many plots as rows.
struct LandCost : AbstractEntity {
    std::int64_t costPrice = 0;
};

class LandCostDBModel : public AbstractDBModel<LandCostDBModel, LandCost> {
public:
    static constexpr auto FileName = "Industry/LandCost.data";
    static LandCost MakeEntity(const GameDataTableParser& row) { return {.costPrice = row.Long("costPrice")}; }
};
