/*
 * Turns rows of the data tables into the records that children use: traits, ways of growing up,
 * jobs and evaluations. The MakeEntity methods read one row each. The rest finds records again:
 * traits by their ID, a job by calling and ability, an evaluation by a number composed from the
 * state of the family.
 */
#include "family/children/ChildTables.h"

#include "engine/Random.h"
#include "foundation/player/GameDataController.h"

namespace {

// This order fixes the index of each property: 0 is the scholar's value and 3 the merchant's, in
// the property arrays and in a trait's influence alike.
const std::array<std::string, 4> kColumns{"scholar", "farmer", "artisan", "merchant"};

ChildPropertyData ReadProperties(const GameDataTableParser& row, const std::string& suffix) {
    ChildPropertyData values{};
    // The suffix tells apart groups of columns in one table: "_init" reads scholar_init, and an
    // empty one reads scholar.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = row.Double(kColumns[i] + suffix);
    return values;
}

// The digits say: how many children, how rich, how gifted the best child, how many spouses. A 9 is "any".
int EvaluationId(int children, double money, int spouses, float score) {
    // The lower bounds are inclusive: exactly 1e7 gives 1, and exactly 1e8 gives 2.
    const int wealth = money < 1e7 ? 0 : money < 1e8 ? 1 : 2;
    const bool gifted = score >= 0.6f;
    const int household = spouses >= 4 ? 3 : 2;

    // Without children the last digit only tells whether there is a spouse: 5e7 and two spouses
    // give 1000 + 100 + 1 = 1101.
    if (children == 0) return 1000 + 100 * wealth + (spouses == 0 ? 0 : 1);
    if (children == 1) return wealth < 2 ? 2009 + 100 * wealth : gifted ? 2229 : 2219;
    const bool crowd = children >= 7;
    if (wealth == 0) return crowd ? 4009 : 3009;
    if (wealth == 1) return (crowd ? 4100 : 3100) + household;
    if (crowd) return gifted ? 4220 + household : 4219;
    // Three children, 2e8, a score of 0.5 and five spouses give 3210 + 3 = 3213. With a score of
    // 0.6 the spouses no longer count, and the result is 3229.
    return gifted ? 3229 : 3210 + household;
}

}  // namespace

double CharacterInfluenceValue::Apply(double gain) const {
    // A gain of 3 with a value of 2 becomes 5, 1, 6 or 1.5 by Add, Sub, Mul or Div. None gives 0
    // whatever the gain.
    switch (calType) {
        case CalType::Add:
            return gain + value;
        case CalType::Sub:
            return gain - value;
        case CalType::Mul:
            return gain * value;
        case CalType::Div:
            return gain / value;
        case CalType::None:
            break;
    }
    return 0;
}

CharacterData CharacterDataDBModel::MakeEntity(const GameDataTableParser& row) {
    // A level name that cannot be parsed counts as Low.
    CharacterData trait{
        .characterID = row.Int("characterID"),
        .name = row.Text("name"),
        .characterLvType = ParseEnum<CharacterLvType>(row.Text("characterLvTypeName")).value_or(CharacterLvType::Low),
        .initial = ReadProperties(row, "_init"),
    };
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        trait.influence[i] = {row.Enum<CalType>(kColumns[i] + "_changeType"), row.Double(kColumns[i] + "_change")};
    }
    return trait;
}

void CharacterDataDBModel::Init() {
    // The dictionary holds addresses inside this model's list, so the list must not grow or be
    // reordered afterwards. If two rows share an ID, the later one wins.
    for (CharacterData& trait : GetList()) GameDataController::dicCharacter_Datas[trait.characterID] = &trait;
}

GrowUpData GrowUpDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.name = row.Text("name"),
            .gain = ReadProperties(row, ""),
            .rollMin = row.Double("rollMin"),
            .rollMax = row.Double("rollMax"),
            .cost = row.Double("cost")};
}

JobData JobDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.name = row.Text("name"),
            .propertyType = row.Enum<ChildPropertyType>("jobType"),
            .earning = row.Double("earning"),
            .levelSection = row.Double("levelSection")};
}

const JobData& JobDataDBModel::Draw(ChildPropertyType calling, double property) {
    // The last fitting row sets the section, so the rows of a calling must rise by levelSection.
    // With sections 0, 20 and 50, a property of 30 gives 20. If no row fits, the section stays 0.
    double section = 0;
    for (const JobData& job : GetList()) {
        if (job.propertyType == calling && job.levelSection <= property) section = job.levelSection;
    }
    std::vector<const JobData*> candidates;
    for (const JobData& job : GetList()) {
        // The comparison can be exact, because section was copied from this same field. A calling
        // needs at least one row in the section found, or there is nothing to pick from.
        if (job.propertyType == calling && job.levelSection == section) candidates.push_back(&job);
    }
    // The result refers to an entry of the table and not to a copy, so it is valid only as long as
    // the list is.
    return *Random::Pick(candidates);
}

ChildEvaluate ChildEvaluateDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.evaluate = row.Text("evaluate"), .childNameType = row.Int("childNameType")};
}

const ChildEvaluate* ChildEvaluateDBModel::GetEvaluateContent(int childCount, double money, int appointCount,
                                                              float childProp) {
    return Get(EvaluationId(childCount, money, appointCount, childProp));
}
