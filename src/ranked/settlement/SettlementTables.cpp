/*
 * Reads the two settlement tables and answers from them: what a place is worth, and what its box
 * holds at a big level. MakeEntity turns a box's weights into adjoining intervals, and
 * RollRewarType picks the interval that a random number falls into.
 */
#include "ranked/settlement/SettlementTables.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Random.h"

// The protection is added to the points, so a place worth -6 with a protection of 4 costs 2.
int QualifyingRankingData::ChangeAt(Qualifying_BigLevel level) const {
    if (level == Qualifying_BigLevel::Qingtong) return changePoint + qingtongProtect;
    if (level == Qualifying_BigLevel::Baiyin) return changePoint + baiyinProtect;
    return changePoint;
}

QualifyingRankingData QualifyingRankingDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.rankNum = row.Int("rankNum"),
            .changePoint = row.Int("changePoint"),
            .comment = row.Text("comment"),
            .word = row.Text("word"),
            .talentMul = row.Float("talentMul"),
            .qingtongProtect = row.Int("qingtongProtect"),
            .baiyinProtect = row.Int("baiyinProtect")};
}

const QualifyingRankingData& QualifyingRankingDataDBModel::Of(int rankNum) {
    const auto& rows = Instance().GetList();
    const auto found = std::ranges::find(rows, rankNum, &QualifyingRankingData::rankNum);
    // A missing place leaves the index equal to the size, which makes at() throw.
    return rows.at(static_cast<std::size_t>(found - rows.begin()));
}

// Weights of 50, 30 and 20 start at 0, 50 and 80. A roll of 60 finds 80 as the first start above
// it and steps back to the second candidate. The list must not be empty; Find passes over boxes
// that are.
QualifyingSettlementRewardType QualifyingSettlementReward::RollRewarType() const {
    const float roll = Random::Range(0.0F, list.back().rollRate + list.back().weight);
    return std::prev(std::ranges::upper_bound(list, roll, {}, &Candidate::rollRate))->enumType;
}

QualifyingSettlementReward QualifyingSettlementRewardDBModel::MakeEntity(const GameDataTableParser& row) {
    QualifyingSettlementReward box{.rankType = row.Enum<QualifyingSettlementRankType>("rankEnumName"),
                                   .bigLevel = row.Enum<Qualifying_BigLevel>("qualifyLvEnumName")};
    float rollRate = 0;
    // Starts after None, so type 1 reads column listWeight_0. The columns must follow the enum's
    // order.
    for (int type = 1; type < enum_names::Count<QualifyingSettlementRewardType>(); ++type) {
        const float weight = row.Float(Format("listWeight_{0}", type - 1));
        if (weight != 0) box.list.push_back({static_cast<QualifyingSettlementRewardType>(type), weight, rollRate});
        rollRate += weight;
    }
    return box;
}

const QualifyingSettlementReward* QualifyingSettlementRewardDBModel::Find(int rankNum, Qualifying_BigLevel level) {
    for (const QualifyingSettlementReward& box : Instance().GetList()) {
        // The rank type's number is the place itself, so its enumerators must stay in step with
        // the places.
        if (static_cast<int>(box.rankType) == rankNum && box.bigLevel == level && !box.list.empty()) return &box;
    }
    return nullptr;
}
