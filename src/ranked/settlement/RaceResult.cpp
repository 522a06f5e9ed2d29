/*
 * Works out the change of points for a finishing place and words it for the level display. The
 * constructor adds the place's points, the low levels' protection and a winner's bonus, then stops
 * a fall at the door of the big level.
 */
#include "ranked/settlement/RaceResult.h"

#include "engine/Numbers.h"
#include "foundation/util/Util.h"
#include "ranked/grade/LevelTables.h"
#include "ranked/settlement/SettlementTables.h"

namespace {

// Ordered from the largest lead down, because the first match wins. Assets of 920 against 200 give
// 4.6, rounded to 5, and so the second entry with its bonus of 3. A runner-up with nothing gives
// the first entry, without a division.
constexpr RaceResult::Praise kPraises[] = {{10, 5, "tx_code_QualifyingCaiShenZhuanShi"},
                                           {5, 3, "tx_code_QualifyingFuJiaYiFang"},
                                           {2, 2, "tx_code_QualifyingCaiYunHengTong"}};

const RaceResult::Praise* PraiseFor(double asset, double runnerUpAsset) {
    for (const RaceResult::Praise& praise : kPraises) {
        if (runnerUpAsset <= 0 || Round(asset / runnerUpAsset) >= praise.lead) return &praise;
    }
    return nullptr;
}

}  // namespace

RaceResult::RaceResult(const QualifyingSmallLevel& level, int points, int rankNum, double asset, double runnerUpAsset)
    : curRank(QualifyingRankingDataDBModel::Of(rankNum)), formerSmallLv(level), formerIntegral(points) {
    if (rankNum == 1) praise = PraiseFor(asset, runnerUpAsset);
    change = curRank.ChangeAt(level.bigLevel) + (praise ? praise->bonus : 0);

    // The change that would land exactly on the door: with a door of 100 and 103 points it is -3,
    // so a loss of 8 becomes 3. A loss that just reaches the door is marked as protected too.
    const int toDoor = level.fatherLevel->lvDoor - points;
    tag_bigLvProtect = !level.IsTop() && change <= toDoor;
    if (tag_bigLvProtect) change = toDoor;
}

std::string RaceResult::GetWord(const QualifyingSmallLevel& curLv) const {
    std::string word = Util::ToLanguageText(curRank.word);
    if (curRank.changePoint >= 0) {
        // A gain shows the table's points without the bonus; a loss, below, shows the change after
        // protection.
        word += "+" + ToText(curRank.changePoint);
    } else {
        word += change == 0 ? "-0" : ToText(change);
        if (tag_bigLvProtect || curLv.bigLevel <= Qualifying_BigLevel::Baiyin)
            word += Util::ToLanguageText("tx_code_QualifyingGradeProtect");
    }
    return praise ? word + "\n" + Util::ToLanguageText(praise->word) : word;
}
