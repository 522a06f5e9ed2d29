/*
 * Turns table rows into entities and holds the formulas of the salt market: next year's price, the
 * yearly risk draw and the value of reserves. The formulas take their tuning from a single
 * configuration row, so the market can be retuned in the table alone.
 */
#include "economy/salt/SalinaTables.h"

#include "engine/Numbers.h"
#include "engine/Random.h"

const SalinaConfigData& SalinaConfigData::Get() {
    // The table must hold the entity with key 1, since the result is dereferenced at once.
    return *SalinaConfigDataDBModel::Instance().Get(1);
}

int SalinaConfigData::NextYearPrice(int price) const {
    // Widened to 64 bits so that the sum cannot overflow. A price of 100 with a step of 20 and a
    // factor draw of 0.1 gives 132.
    const std::int64_t stepped = std::int64_t{price} + Random::Range(N_1, N_2);
    return RoundToInt(static_cast<float>(stepped) * (1 + Random::Range(K_1, K_2)));
}

int SalinaConfigData::GetCoalMineRisk() const {
    return Random::Range(coalRisk_K_min, coalRisk_K_max);
}

std::int64_t SalinaConfigData::ValueOf(std::int64_t reserves, int price) const {
    // Multiplied as double, because the integer product could overflow.
    return RoundToLong(static_cast<float>(static_cast<double>(reserves) * price) * cost_K);
}

SalinaConfigData SalinaConfigDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.A_risk = row.Int("A_risk"),
            .B_risk = row.Int("B_risk"),
            .P_money = row.Int("P_money"),
            .K_1 = row.Float("K_1"),
            .K_2 = row.Float("K_2"),
            .N_1 = row.Int("N_1"),
            .N_2 = row.Int("N_2"),
            .cost_K = row.Float("cost_K"),
            .coalRisk_K_min = row.Int("coalRisk_K_min"),
            .coalRisk_K_max = row.Int("coalRisk_K_max")};
}

SalinaEvent SalinaEventDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.event_description = row.Text("event_description"), .event_K = row.Int("event_K"), .year = row.Int("year")};
}

SalinaExploitState SalinaExploitStateDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.exploit_name = row.Text("exploit_name"), .output_K = row.Float("output_K"), .risk_K = row.Int("risk_K")};
}
