#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/AbstractDBModel.h"

// The tuning of the salt market, and its yearly draws.
struct SalinaConfigData : AbstractEntity {
    static const SalinaConfigData& Get();

    int NextYearPrice(int price) const;
    int GetCoalMineRisk() const;
    std::int64_t ValueOf(std::int64_t reserves, int price) const;

    int A_risk = 0;  // base and step of a field's own risk
    int B_risk = 0;
    int P_money = 0;  // the first year's price
    float K_1 = 0;    // bounds of the yearly price factor
    float K_2 = 0;
    int N_1 = 0;  // bounds of the yearly price step
    int N_2 = 0;
    float cost_K = 0;  // value per unit of reserves and of price
    int coalRisk_K_min = 0;
    int coalRisk_K_max = 0;
};

// A mishap that stops a field.
struct SalinaEvent : AbstractEntity {
    static constexpr int kForGood = 100;

    std::string event_description;
    int event_K = 0;  // weight out of 100
    int year = 0;     // further years sealed, or kForGood
};

// A speed of extraction.
struct SalinaExploitState : AbstractEntity {
    std::string exploit_name;
    float output_K = 0;  // share of the reserves taken in a year
    int risk_K = 0;
};

class SalinaConfigDataDBModel : public AbstractDBModel<SalinaConfigDataDBModel, SalinaConfigData> {
public:
    static constexpr auto FileName = "BBC/SalinaConfigData.data";
    static SalinaConfigData MakeEntity(const GameDataTableParser& row);
};

class SalinaEventDBModel : public AbstractDBModel<SalinaEventDBModel, SalinaEvent> {
public:
    static constexpr auto FileName = "BBC/SalinaEvent.data";
    static SalinaEvent MakeEntity(const GameDataTableParser& row);
};

class SalinaExploitStateDBModel : public AbstractDBModel<SalinaExploitStateDBModel, SalinaExploitState> {
public:
    static constexpr auto FileName = "BBC/SalinaExploitState.data";
    static SalinaExploitState MakeEntity(const GameDataTableParser& row);
};
