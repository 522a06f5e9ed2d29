/*
 * Folds a finished life into the profile and works out the points that it earns. RecordLife raises
 * the best fortune and the count of lives first, because the average is built on both, and then
 * adds to the tallies. SaveCumulationData adds the run's counters on top of the lifetime ones, so
 * it must run once per life. The two point functions only calculate and touch no profile.
 */
#include "life/game_over/Settlement.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "family/dating/DateCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/LocalSelfJsonData.h"
#include "life/game/GameCtrl.h"
#include "life/game_over/GameOverTables.h"

namespace Settlement {
namespace {

void UpdateAverage(LocalSelfJsonData& profile, double finalAssets) {
    double& average = profile.retireMoneyAvg;
    // A negative average stands for none yet, and is seeded with the best fortune spread over the
    // lives counted so far.
    if (average < 0) average = profile.historicHighMoney / profile.allRound;
    // Running mean: an average of 100 and a fourth life that ends with 500 give 400 / 4 + 100 =
    // 200.
    const double updated = static_cast<double>(RoundToLong(finalAssets - average)) / profile.allRound + average;
    // A result below zero is dropped, since a stored negative would be taken for a missing average
    // next time.
    if (updated >= 0) average = updated;
}

// A life counts in the highest tally that it reaches, once for wealth and once for fame.
void AddFamilyData(LocalSelfJsonData& profile, const Outcome& outcome) {
    struct Tally {
        double from;
        int& count;
    };
    const auto add = [](double value, std::initializer_list<Tally> tallies) {
        // The first match wins, so the rows must run from the highest threshold down: 2.5e7 misses
        // 1e8 and counts at 1e7 alone.
        const auto reached =
            std::find_if(tallies.begin(), tallies.end(), [=](const Tally& t) { return value >= t.from; });
        if (reached != tallies.end()) ++reached->count;
    };
    add(outcome.finalAssets,
        {{1e8, profile.oneHundredMillion}, {1e7, profile.multimillionaireTime}, {1e6, profile.millionaireTime}});
    // A reputation below 1 reaches no row and is not counted.
    add(outcome.reputation, {{1000, profile.unknownTime},
                             {500, profile.littleFameTime},
                             {60, profile.wellKnownTime},
                             {1, profile.LegendsTime}});
}

}  // namespace

void RecordLife(LocalSelfJsonData& profile, const Outcome& outcome) {
    if (outcome.finalAssets >= Player::unlockRollIdentityMoney) profile.tag_unlockRollIdentity = true;
    profile.historicHighMoney = std::max(profile.historicHighMoney, outcome.highestAssets);
    // Must come before UpdateAverage, which divides by a count that includes this life.
    ++profile.allRound;
    UpdateAverage(profile, outcome.finalAssets);
    AddFamilyData(profile, outcome);
}

void SaveCumulationData(LocalSelfJsonData& profile, const Outcome& outcome) {
    const GameDataController& run = GameDataController::Instance();
    profile.cumulationMoney += outcome.finalAssets;
    profile.cumulationReputation += outcome.reputation;
    // Read from the live game scene, so this has to run before that scene is gone.
    profile.cumulationMeetFere += GameCtrl::instance->dateCtrl->roundNum;
    profile.collectSalina += run.collectSalina;
    profile.sealEearning += run.sealEearning;
    profile.expandRoom += run.expandRoom;
    profile.buildUpIndustry += run.buildUpIndustry;
    profile.industryBrokeDown += run.industryBreakUpTime;
    profile.bankBreakUpTime += run.bankBreakUpTime;
    profile.upGradeHouse += run.upGradeHouse;
    profile.fereIncident += run.fereIncident;
}

int GetSciencePoint(const std::vector<OverTalentPData>& rows, double finalAssets, double talentRate) {
    // Searched from the back, so the rows must ascend by judgeValue. With rows at 100 and 1000,
    // assets of 500 take the first; its 10 points at a rate of 1.5 give 15. The fallback of 1 is
    // not multiplied.
    const auto reached =
        std::find_if(rows.rbegin(), rows.rend(), [=](const auto& row) { return finalAssets >= row.judgeValue; });
    return reached == rows.rend() ? 1 : RoundToInt(static_cast<double>(reached->point) * talentRate);
}

int RaisePoints(int basePoints, float placeFactor, double bonusPercent) {
    // The bonus is a percentage on top: 10 points, a factor of 1.5 and a bonus of 20 give 10 * 1.5
    // * 1.2 = 18.
    return RoundToInt(static_cast<float>(basePoints) * placeFactor * (bonusPercent / 100 + 1));
}

}  // namespace Settlement
