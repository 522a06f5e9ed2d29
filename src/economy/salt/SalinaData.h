#pragma once

#include <optional>
#include <set>

#include "economy/salt/SalinaTables.h"

// Used up, sealed for some years, closed for good, working.
enum class SalinaStats { over, banned, close, normal };
// The speed of extraction, slowest first.
enum class SalinaExploitStats { None, state_01, state_02, state_03, state_04, state_05 };

// A salt field: its row of the table and, in the copy that a life makes, what has become of it.
struct SalinaData : AbstractEntity {
    // What the present speed would bring next year, and for how many years.
    struct Estimate {
        double incomeYear = 0;
        int costYear = 0;
    };

    // A name that no field has had since the game was started or, once those run out, none in this life.
    static std::string DrawName(const std::set<std::string>& takenInThisLife);

    // Rolls the field's own risk, its reserves and its value.
    void Init();
    void ChangeState(SalinaExploitStats state) { m_SalinaExploitStats = state; }
    void Reopen(SalinaExploitStats speed);

    // The steps of a year. With `keepsValue` a closed or used-up field does not become worthless.
    // Whether the draw threatens the field; `riskFactor` scales the total risk.
    bool RiskEvent(int coalRisk, double riskFactor);
    // Draws the mishap and stops the field; false when the draw finds none.
    bool SwitchRiskEvent(bool keepsValue);
    double Income(int price);
    // True when a mishap's seal has just been lifted.
    bool NextYear(int new_coalPrice, bool keepsValue);

    const SalinaExploitState& ExploitState() const;
    int TotalRisk(int coalRisk) const { return coalRisk + risk + ExploitState().risk_K; }
    Estimate GetEstimate(int price) const;

    std::int64_t reserves = 0;  // when untouched
    int Vix = 0;                // the spread of `risk`

    std::string name;
    std::int64_t reserves_real = 0;   // what is left
    std::int64_t coalMine_value = 0;  // what it is bought and sold for
    int risk = 0;
    SalinaStats m_state = SalinaStats::normal;
    SalinaExploitStats m_SalinaExploitStats = SalinaExploitStats::state_01;
    std::optional<SalinaEvent> m_SalinaEvent;  // the last mishap; its `year` counts down
    double count_close = 0;
    bool tag_firstYearNotBanOnState1And2 = true;  // the first check spares a field worked at the second or third speed
};

class SalinaDataDBModel : public AbstractDBModel<SalinaDataDBModel, SalinaData> {
public:
    static constexpr auto FileName = "BBC/SalinaData.data";
    static SalinaData MakeEntity(const GameDataTableParser& row) {
        return {.reserves = row.Long("reserves"), .Vix = row.Int("Vix")};
    }
};
