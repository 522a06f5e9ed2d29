#pragma once

#include <string>
#include <vector>

#include "foundation/profile/SaveRecords.h"
#include "foundation/tables/AbstractDBModel.h"

inline constexpr int kRunners = 8;
inline constexpr int kLeftEarly = kRunners + 1;  // the place of a life that ended before its time
inline constexpr int kPodium = 3;                // the places that win a box

// What a finishing place is worth.
struct QualifyingRankingData : AbstractEntity {
    // The change of points, with the two lowest big levels' protection.
    int ChangeAt(Qualifying_BigLevel level) const;

    int rankNum = 0;
    int changePoint = 0;
    std::string comment, word;  // the level display's title and sentence
    float talentMul = 1;
    int qingtongProtect = 0, baiyinProtect = 0;
};

class QualifyingRankingDataDBModel : public AbstractDBModel<QualifyingRankingDataDBModel, QualifyingRankingData> {
public:
    static constexpr auto FileName = "Qualify/QualifyingRankingData.data";
    static QualifyingRankingData MakeEntity(const GameDataTableParser& row);

    // Throws for a place that has no row.
    static const QualifyingRankingData& Of(int rankNum);
};

enum class QualifyingSettlementRankType { None, SettlementRank_1, SettlementRank_2, SettlementRank_3 };

// The first four are heirlooms, in the order of HeirloomQuality.
enum class QualifyingSettlementRewardType {
    None,
    N,
    R,
    SR,
    SSR,
    LowTalentPoint,
    MidTalentPoint,
    HighTalentPoint,
    LowDiamond
};

// What the box of one place may hold at one big level.
struct QualifyingSettlementReward : AbstractEntity {
    struct Candidate {
        QualifyingSettlementRewardType enumType;
        float weight;
        float rollRate;  // where its interval starts
    };

    QualifyingSettlementRewardType RollRewarType() const;

    QualifyingSettlementRankType rankType = QualifyingSettlementRankType::None;
    Qualifying_BigLevel bigLevel = Qualifying_BigLevel::None;
    std::vector<Candidate> list;  // those that have a weight
};

class QualifyingSettlementRewardDBModel
    : public AbstractDBModel<QualifyingSettlementRewardDBModel, QualifyingSettlementReward> {
public:
    static constexpr auto FileName = "Qualify/QualifyingSettlementReward.data";
    static QualifyingSettlementReward MakeEntity(const GameDataTableParser& row);

    // Null when that place wins no box at that level.
    static const QualifyingSettlementReward* Find(int rankNum, Qualifying_BigLevel level);
};
