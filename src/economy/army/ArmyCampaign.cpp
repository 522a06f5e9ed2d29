/*
 * Turns the player's choices into a battle result. RollGeneral fills the slots and keeps the list
 * of hired IDs in step with them; CalResult combines the generals' mean strength, their number,
 * the mean weakness rank of the chosen types and some luck into one might. That might decides both
 * the victory and the payout. The ranks come from a WeaknessRanking, which renumbers its types
 * from 1 after each reordering.
 */
#include "economy/army/ArmyCampaign.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "economy/army/ArmyTables.h"
#include "engine/Format.h"
#include "engine/Random.h"

namespace {
// The generals' part of the army's might: nearly flat around a strength of 50, steep on both sides.
double Command(double strength, std::size_t generals) {
    constexpr double kBonusPerGeneral = 0.08;
    constexpr double kSteepness = 50;
    constexpr double kOrdinary = 1.8;
    constexpr double kLeast = 0.01;
    // Each general adds 8% to the mean strength. One general of strength 50 gives an edge of 0.04
    // and a result of 1.8032; four of strength 60 give 0.292 and about 3.04. At strength 0 the
    // cube would pull the result down to -4.45, so kLeast keeps it positive.
    const double edge = strength * (1 + kBonusPerGeneral * static_cast<double>(generals)) / 100 - 0.5;
    return std::max(edge * edge * edge * kSteepness + kOrdinary, kLeast);
}

// The troops' part: the lower their mean rank, the greater.
double WeaknessFactor(double rank) {
    constexpr double kUselessRank = 12;
    constexpr double kPerRank = 0.55;
    // Rank 1 gives 6.05 and rank 4 gives 4.4. Choosing ranks 1, 2 and 3 means a mean of 2 and a
    // factor of 5.5.
    return (kUselessRank - rank) * kPerRank;
}

// The payout for each unit of might, before the factor of a win or a defeat.
double RollSpoils(double cost) {
    constexpr float kLeastRoll = 400;
    constexpr float kMostRoll = 800;
    constexpr double kPerRoll = 1.3 * 0.002;
    constexpr double kShareOfCost = 0.15;
    // Comes to between 0.156 and 0.312 of the cost: 156 to 312 for a cost of 1000.
    return Random::Range(kLeastRoll, kMostRoll) * kPerRoll * (cost * kShareOfCost);
}

constexpr float kLeastFortune = 0.95f;
constexpr float kMostFortune = 1.05f;
constexpr double kFightValuePerMight = 1000;
}  // namespace

WeaknessRanking::WeaknessRanking() : listOvercomeType(ArmyTypeDataDBModel::Instance().GetList()) {
    Random::Shuffle(listOvercomeType);
    SetOvercomeTypeIndex();
}

void WeaknessRanking::Drift() {
    for (ArmyTypeData& type : listOvercomeType)
        type.index += Random::Range(0, ArmyConfigurationData::Get().hotSwing + 1);
    // Stable, so types that tie keep their former order. Ranks 1, 2, 3 with slips of 2, 0, 0
    // become 3, 2, 3: the second type moves to the front, and the first stays ahead of the third.
    std::stable_sort(listOvercomeType.begin(), listOvercomeType.end(),
                     [](const ArmyTypeData& a, const ArmyTypeData& b) { return a.index < b.index; });
    SetOvercomeTypeIndex();
}

const ArmyTypeData& WeaknessRanking::ByID(int id) const {
    for (const ArmyTypeData& type : listOvercomeType) {
        if (type.ID == id) return type;
    }
    throw std::out_of_range(Format("no troop type {0}", id));
}

void WeaknessRanking::SetOvercomeTypeIndex() {
    int rank = 0;
    for (ArmyTypeData& type : listOvercomeType) type.index = ++rank;
}

double GeneralSlot::GetRollCost() const {
    // Doubles by powers of two: the base price in round 1, twice that in round 2, four times in
    // round 3.
    return std::ldexp(ArmyConfigurationData::Get().rollGeneralBaseMoney, round - 1);
}

bool ArmyCampaign::RollGeneral(std::size_t index) {
    // The luck stored when the cost was paid shifts the draw before it is turned into a quality.
    const float draw = static_cast<float>(Random::Range(0, 100)) + luckyValue;
    const ArmyGeneralQuality quality = ArmyQualityLuckyValueDataDBModel::Instance().GetQuality(draw);
    std::vector<const GeneralData*> candidates = GeneralDataDBModel::Instance().GetGeneralList(quality);
    // This also removes the general now in this slot, so a repeated draw always brings somebody
    // else.
    for (const GeneralSlot& slot : slots) std::erase(candidates, slot.generalData);
    if (candidates.empty()) return false;

    GeneralSlot& slot = slots.at(index);
    // Drops the replaced general's ID, so that the list has one entry for each filled slot. Its
    // size is used as the number of generals in the mean and in the bonus.
    if (slot.generalData) std::erase(listGeneralItemDataID, slot.generalData->ID);
    slot.generalData = Random::Pick(candidates);
    slot.round += 1;
    listGeneralItemDataID.push_back(slot.generalData->ID);
    return true;
}

double ArmyCampaign::GetExpectation_General() const {
    double sum = 0;
    for (const int id : listChooseTypeID) {
        const ArmyType type = ArmyTypeDataDBModel::Instance().Get(id)->armyType;
        for (const GeneralSlot& slot : slots) {
            if (slot.generalData) sum += slot.generalData->GetPropertyValue(type);
        }
    }
    // Averages over every pairing: two types and three generals make six values. Without a type or
    // a general this would be 0 / 0, so ArmyFightAsk::Battle checks for both first.
    return sum / static_cast<double>(listChooseTypeID.size() * listGeneralItemDataID.size());
}

double ArmyCampaign::GetExpectation_Hot(const WeaknessRanking& ranking) const {
    double sum = 0;
    for (const int id : listChooseTypeID) sum += ranking.ByID(id).index;
    return sum / static_cast<double>(listChooseTypeID.size());
}

ArmyFightRecordData ArmyCampaign::CalResult(const EnemyData& enemy, const WeaknessRanking& ranking) const {
    const double weakness = WeaknessFactor(GetExpectation_Hot(ranking));
    const double might = Command(GetExpectation_General(), listGeneralItemDataID.size()) *
                         Random::Range(kLeastFortune, kMostFortune) * weakness;

    ArmyFightRecordData record{.rivalName = enemy.GetName(),
                               .fightValue_self = std::floor(kFightValuePerMight * might),
                               .fightValue_enemy = std::floor(enemy.fightValue),
                               .coeficient_overcome = weakness,
                               .listChooseTypeID = listChooseTypeID,
                               .listGeneralItemDataID = listGeneralItemDataID};
    // Both values are already rounded down, and a tie is a defeat.
    record.tag_win = record.fightValue_self > record.fightValue_enemy;
    const ArmyConfigurationData& config = ArmyConfigurationData::Get();
    // A defeat is paid by the same formula, only with its own coefficient.
    record.fightAsset =
        might * RollSpoils(enemy.cost) * (record.tag_win ? config.winCoefficient : config.failCoefficient);
    return record;
}
