/*
 * Turns rows of the army's data files into entities and answers lookups on them: localized names,
 * the word for a rival's wealth, the luck that a cost brings and the quality that a draw yields.
 * The threshold lookups walk the whole table and keep the last row reached, so rows must stand in
 * ascending order of threshold. An EnemyData starts with just its bounds; its cost, strength,
 * wealth and period hold defaults until RollValue runs.
 */
#include "economy/army/ArmyTables.h"

#include <array>

#include "engine/Format.h"
#include "engine/Random.h"
#include "foundation/util/Util.h"

namespace {
constexpr int kConfigurationID = 1001;
// By ArmyGeneralQuality; dark enough to be read on paper.
constexpr std::array kQualityColors{"#FFFFFF", "#6F6555", "#3F7A62", "#3A6699", "#7A4A96", "#C8661A"};

int RollBetween(int least, int most) {
    // The int range leaves out its upper end, so the + 1 lets `most` itself come up: 3 and 5 yield
    // 3, 4 or 5.
    return Random::Range(least, most + 1);
}
}  // namespace

const ArmyConfigurationData& ArmyConfigurationData::Get() {
    return *ArmyConfigurationDataDBModel::Instance().Get(kConfigurationID);
}

// Each call overwrites the earlier rolls, so a rival whose figures must stay put is rolled once.
void EnemyData::RollValue() {
    // Bounds of 2 and 5 give whole steps from 2e8 to 5e8. The product is a double, so it does not
    // overflow an int.
    cost = RollBetween(cost_min, cost_max) * coefficienct;
    fightValue = RollBetween(fight_min, fight_max);
    asset = RollBetween(reward_min, reward_max) * coefficienct;
    fightPeriod = RollBetween(fightingPeriod_min, fightingPeriod_max);
}

std::string EnemyData::GetName() const {
    return Util::ToLanguageText(name);
}

std::string EnemyData::GetAssetWord() const {
    // Stays empty if the wealth lies below the lowest threshold.
    std::string word;
    for (const EnemyAssetData& row : EnemyAssetDataDBModel::Instance().GetList()) {
        if (row.GetJudgePoint() <= asset) word = Util::ToLanguageText(row.name);
    }
    return word;
}

float EnemyData::GetLuck() const {
    float luck = 0;
    // If rows stand at 1e8 and 5e8, a cost of 3e8 takes the luck of the first, and a cost below
    // 1e8 gets 0.
    for (const ArmyInvestLuckyValueData& row : ArmyInvestLuckyValueDataDBModel::Instance().GetList()) {
        if (row.investValue <= cost) luck = row.luckyValue;
    }
    return luck;
}

std::string ArmyTypeData::GetName() const {
    return Util::ToLanguageText(name);
}

double GeneralData::GetPropertyValue(ArmyType armyType) const {
    // None has no entry in the array, so values shift down by one: Type1 reads element 0 and Type8
    // element 7.
    return armyType == ArmyType::None ? 0 : properties.at(static_cast<std::size_t>(armyType) - 1);
}

std::string GeneralData::GetQualityColor() const {
    // The enum's value is the index, from None at 0 to Orange at 5, so the colours must keep the
    // enum's order.
    return kQualityColors.at(static_cast<std::size_t>(quality));
}

std::string GeneralData::GetColorName() const {
    // The colour brings its own # and six digits, and FF adds full opacity: Blue becomes
    // #3A6699FF.
    return Format("<color={0}FF>{1}</color>", GetQualityColor(), Util::ToLanguageText(name));
}

ArmyConfigurationData ArmyConfigurationDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.rollGeneralBaseMoney = row.Double("rollGeneralBaseMoney"),
            .hotSwing = row.Int("hotSwing"),
            .winCoefficient = row.Double("winCoefficient"),
            .failCoefficient = row.Double("failCoefficient")};
}

EnemyData EnemyDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.name = row.Text("name"),
            .iconName_land_0 = row.Text("iconName_land_0"),
            .iconName_land_1 = row.Text("iconName_land_1"),
            .iconName_building = row.Text("iconName_building"),
            .cost_min = row.Int("cost_min"),
            .cost_max = row.Int("cost_max"),
            .fight_min = row.Int("fight_min"),
            .fight_max = row.Int("fight_max"),
            .reward_min = row.Int("reward_min"),
            .reward_max = row.Int("reward_max"),
            .fightingPeriod_min = row.Int("fightingPeriod_min"),
            .fightingPeriod_max = row.Int("fightingPeriod_max")};
}

EnemyAssetData EnemyAssetDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.name = row.Text("name"), .areaPoint = row.Double("areaPoint")};
}

ArmyTypeData ArmyTypeDataDBModel::MakeEntity(const GameDataTableParser& row) {
    // The row has no rank, so index stays 0 here.
    return {.name = row.Text("name"), .armyType = row.Enum<ArmyType>("typeName")};
}

// Names follow the order of ids, and no ids give an empty text. Each id must have a row, since the
// result of Get is dereferenced.
std::string ArmyTypeDataDBModel::GetNames(const std::vector<int>& ids, std::string_view separator) {
    std::string names;
    for (const int id : ids) {
        if (!names.empty()) names += separator;
        names += Get(id)->GetName();
    }
    return names;
}

GeneralData GeneralDataDBModel::MakeEntity(const GameDataTableParser& row) {
    GeneralData general{.name = row.Text("name"),
                        .iconName = row.Text("iconName"),
                        .quality = row.Enum<ArmyGeneralQuality>("qualityName")};
    for (std::size_t i = 0; i < general.properties.size(); ++i) {
        // Columns count from 1 and the array from 0, so property_1 lands in element 0, where
        // GetPropertyValue looks for Type1.
        general.properties[i] = row.Double(Format("property_{0}", i + 1));
    }
    return general;
}

std::vector<const GeneralData*> GeneralDataDBModel::GetGeneralList(ArmyGeneralQuality quality) {
    std::vector<const GeneralData*> generals;
    for (const GeneralData& general : GetList()) {
        // The pointers lead into the table's own list, so callers must not delete them.
        if (general.quality == quality) generals.push_back(&general);
    }
    return generals;
}

ArmyInvestLuckyValueData ArmyInvestLuckyValueDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.investValue = row.Double("investValue"), .luckyValue = row.Float("luckyValue")};
}

ArmyQualityLuckyValueData ArmyQualityLuckyValueDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.quality = row.Enum<ArmyGeneralQuality>("qualityName"), .luckyValue = row.Float("luckyValue")};
}

ArmyGeneralQuality ArmyQualityLuckyValueDataDBModel::GetQuality(float draw) {
    // White is the floor for a draw below all thresholds. If Green starts at 60 and Blue at 90, a
    // draw of 72 yields Green.
    ArmyGeneralQuality quality = ArmyGeneralQuality::White;
    for (const ArmyQualityLuckyValueData& row : GetList()) {
        if (row.luckyValue <= draw) quality = row.quality;
    }
    return quality;
}
