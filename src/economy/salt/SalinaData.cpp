/*
 * Carries a salt field through a life: its naming, the first roll of its figures, and each year's
 * risk, income and new value. `Init` turns the table's reserves into the field's own; after that
 * `reserves` stays as the yardstick for output and only `reserves_real` shrinks. State and speed
 * move together here: whatever stops a field sets its speed to None, and `Reopen` sets both back.
 */
#include "economy/salt/SalinaData.h"

#include <algorithm>
#include <utility>

#include "engine/Numbers.h"
#include "engine/Random.h"
#include "foundation/util/Util.h"

namespace {
constexpr float kLeastReserves = 0.5f;
constexpr float kMostReserves = 1.5f;
constexpr float kLeastOutput = 0.9f;
constexpr float kMostOutput = 1.1f;

// The suffix is part of the compared name, so `taken` must hold full names.
std::vector<std::string> NamesOtherThan(const std::set<std::string>& taken) {
    const std::vector<std::string> seconds = Util::ToLanguageList("name_02");
    const std::string suffix = Util::ToLanguageText("tx_code_Salina");
    std::vector<std::string> names;
    for (const std::string& first : Util::ToLanguageList("name_01")) {
        for (const std::string& second : seconds) {
            std::string name = first + second + suffix;
            if (!taken.contains(name)) names.push_back(std::move(name));
        }
    }
    return names;
}
}  // namespace

std::string SalinaData::DrawName(const std::set<std::string>& takenInThisLife) {
    // Static, so it is shared by all lives until the program ends.
    static std::set<std::string> nameList;
    std::vector<std::string> free = NamesOtherThan(nameList);
    if (free.empty()) free = NamesOtherThan(takenInThisLife);
    // `insert` points at the name even when the set already held it, so a reused name is returned
    // as well.
    return *nameList.insert(Random::Pick(free)).first;
}

void SalinaData::Init() {
    const SalinaConfigData& config = SalinaConfigData::Get();
    risk = config.A_risk + config.B_risk * Random::Range(0, Vix);
    // Scales `reserves` in place, so a second call would roll from the figure already rolled. 1000
    // at a factor of 0.5 becomes 500.
    reserves = RoundToLong(static_cast<float>(reserves) * Random::Range(kLeastReserves, kMostReserves));
    reserves_real = reserves;
    coalMine_value = config.ValueOf(reserves, config.P_money);
}

void SalinaData::Reopen(SalinaExploitStats speed) {
    m_state = SalinaStats::normal;
    ChangeState(speed);
}

bool SalinaData::RiskEvent(int coalRisk, double riskFactor) {
    const bool moderate =
        m_SalinaExploitStats == SalinaExploitStats::state_02 || m_SalinaExploitStats == SalinaExploitStats::state_03;
    // The exchange stands first so that the first check uses up the tag at any speed. With the
    // operands swapped, a field worked at another speed would keep its pardon for a later year.
    if (std::exchange(tag_firstYearNotBanOnState1And2, false) && moderate) return false;
    // With a total risk of 30 and a factor of 0.5, draws up to and including 15 hit.
    return m_state == SalinaStats::normal && Random::Range(0, 100) <= RoundToInt(TotalRisk(coalRisk) * riskFactor);
}

bool SalinaData::SwitchRiskEvent(bool keepsValue) {
    int draw = Random::Range(0, 100);
    for (const SalinaEvent& event : SalinaEventDBModel::Instance().GetList()) {
        // Each weight is taken off the draw until it falls below zero. With weights 20 and 30, a
        // draw of 35 leaves 15 and then -15, which picks the second event; a draw of 60 leaves 10
        // and picks neither.
        draw -= event.event_K;
        if (draw >= 0) continue;

        // Stored as a copy, so that counting its years down leaves the table alone.
        m_SalinaEvent = event;
        ChangeState(SalinaExploitStats::None);
        if (event.year == SalinaEvent::kForGood) {
            m_state = SalinaStats::close;
            count_close += 1;
            if (!keepsValue) coalMine_value = 0;
        } else {
            m_state = SalinaStats::banned;
            m_SalinaEvent->year += 1;  // this turn's year end takes it off again
        }
        return true;
    }
    return false;
}

double SalinaData::Income(int price) {
    if (m_state != SalinaStats::normal) return 0;
    const float planned = ExploitState().output_K * static_cast<float>(reserves);
    // The yearly output is reckoned from the first reserves, so it does not dwindle as the field
    // empties; the minimum caps the last year. With reserves of 1000, a share of 0.25 and a draw
    // of 1, 250 are taken, or 100 if only 100 are left.
    const std::int64_t taken = std::min(RoundToLong(Random::Range(kLeastOutput, kMostOutput) * planned), reserves_real);
    reserves_real -= taken;
    if (reserves_real == 0) {
        m_state = SalinaStats::over;
        ChangeState(SalinaExploitStats::None);
    }
    return static_cast<double>(taken) * price;
}

bool SalinaData::NextYear(int new_coalPrice, bool keepsValue) {
    if (m_state == SalinaStats::close) return false;
    if (m_state == SalinaStats::over) {
        if (!keepsValue) coalMine_value = 0;
        return false;
    }
    // A sealed field is revalued too, by what is left in it.
    coalMine_value = SalinaConfigData::Get().ValueOf(reserves_real, new_coalPrice);
    // The count drops only for a sealed field, since `||` stops at the first true side. A mishap
    // of 1 year is stored as 2: the first year end leaves 1, the second reaches 0 and reopens the
    // field.
    if (m_state != SalinaStats::banned || --m_SalinaEvent.value().year > 0) return false;
    m_SalinaEvent.reset();
    Reopen(SalinaExploitStats::state_01);
    return true;
}

const SalinaExploitState& SalinaData::ExploitState() const {
    // A field at rest counts as the slowest.
    return SalinaExploitStateDBModel::Instance().GetList().at(std::max(static_cast<int>(m_SalinaExploitStats) - 1, 0));
}

SalinaData::Estimate SalinaData::GetEstimate(int price) const {
    if (m_state != SalinaStats::normal) return {};
    const double left = static_cast<double>(reserves_real);
    const double yearly = Round(ExploitState().output_K * static_cast<float>(reserves));
    // The last year brings only what is left. Otherwise a started year counts in full: 1000 left
    // at 300 a year gives 4 years. A yearly output of 0 must not reach the division.
    if (left <= yearly) return {left * price, 1};
    return {yearly * price, yearly == 0 ? 0 : CeilToInt(left / yearly)};
}
