/*
 * Judges end values: which is better, what it earns, which text goes with it and how analytics
 * names it. The season-specific facts sit in one table of measures that the other functions look
 * up. Settle changes the player's profile, while the reporting functions only read it.
 */
#include "seasons/results/DramaResult.h"

#include <array>
#include <vector>

#include "engine/Widgets.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/Util.h"
#include "online/account/DataController.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "seasons/DramaTables.h"

namespace DramaResult {
namespace {

// What sets one season's judging apart from another's.
struct Measure {
    double LocalSelfJsonData::*record;
    // The value from which the ending is good; in S3, the value down to which it is.
    double goodEnding;
    const char* statsName;
    const char* bucketJoint;
    // Lower bounds of the analytics ranges. They must ascend, as BucketOf searches them by
    // bisection.
    std::vector<double> buckets;
};

const Measure& MeasureOf(Drama_Season season) {
    // The order must follow the season numbers, S1 first, because the season minus one is the
    // index. A number outside the table makes at() throw.
    static const std::array<Measure, 4> measures{{
        {&LocalSelfJsonData::dramaBestRecord_s1, 100, "永生之酒", "且", {90, 100, 110, 120, 130, 140, 150}},
        {&LocalSelfJsonData::dramaBestRecord_s2, 60, "气运再临", "且", {40, 50, 60, 70, 80, 90, 100}},
        {&LocalSelfJsonData::dramaBestRecord_s3_1, 2e10, "败家人生", "且", {0, 2e10, 5e10, 1e11, 2e11}},
        {&LocalSelfJsonData::dramaBestRecord_s4, 2e9, "血钱", " 且 ", {0, 1e9, 2e9, 5e9, 1e10, 2e10, 4e10, 1e11}},
    }};
    return measures.at(static_cast<std::size_t>(season) - 1);
}

// Strict in both directions, so an equal value is not better. In S3 the lower value wins.
bool IsBetter(Drama_Season season, double value, double than) {
    return season == Drama_Season::S3 ? value < than : value > than;
}

Track::Properties Describe(Drama_Season season) {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    return {{"script_id", EnumName(season)},
            {"script_name", MeasureOf(season).statsName},
            {"level", profile.talent_level},
            {"gender", EnumName(profile.fereSex)}};
}

}  // namespace

// The reference leads into the profile itself: writing to it changes the record, but
// PlayerPrfsTools::SaveUserData must still be called to store it.
double& BestRecord(Drama_Season season) {
    return PlayerPrfsTools::PlayData.*MeasureOf(season).record;
}

std::string Title(Drama_Season season, double value) {
    const bool isMoney = season == Drama_Season::S3 || season == Drama_Season::S4;
    return Util::ToLanguageText(DramaSeasonDataDBModel::Of(season).resultTitleTx,
                                isMoney ? CommonTools::NumToChinese(value) : ToText(value));
}

Award Settle(Drama_Season season, double value) {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    if (IsBetter(season, value, BestRecord(season))) BestRecord(season) = value;
    const double points = GetDramaReward(season, value);
    profile.talentPoint += points;
    // Saved before the early return, so a new record is kept even when the run earns no points.
    PlayerPrfsTools::SaveUserData();
    if (points == 0) return {0, Util::ToLanguageText("tx_code_dramaRanklistRewardContent_noReward")};
    DataController::AutoUploadUserData();

    const DramaSeasonData& texts = DramaSeasonDataDBModel::Of(season);
    // Asks whether the bound beats the value, so a value exactly on the bound still has the good
    // ending: in S1, 100 gets resultTx_1 and 99 gets resultTx_2.
    if (IsBetter(season, MeasureOf(season).goodEnding, value))
        return {points, Util::ToLanguageText(texts.resultTx_2, points)};
    // S1's good text takes the player's name and the value besides the points, so its placeholders
    // differ from those of the other seasons.
    if (season == Drama_Season::S1)
        return {points, Util::ToLanguageText(texts.resultTx_1, ui::Literal(profile.name), value, points)};
    return {points, Util::ToLanguageText(texts.resultTx_1, points)};
}

void ReportStart(Drama_Season season) {
    Track::Event("enter_script", Describe(season));
}

// The same bucket goes to both analytics services. The second also gets the play time, so this
// must run while Player still holds the finished run.
void UploadStatsValue(Drama_Season season, double value) {
    const std::string bucket = BucketOf(season, value);
    StatsSDKInit::SendEvent(Format("drama_{0:00}", static_cast<int>(season)), bucket);
    Track::Properties properties = Describe(season);
    properties.emplace_back("result", bucket);
    properties.emplace_back("last_time", Player::Instance().play_time);
    Track::Event("end_script", properties);
}

std::string BucketOf(Drama_Season season, double value) {
    const Measure& measure = MeasureOf(season);
    // Finds the first bound above the value, so a value on a bound belongs to the range that
    // starts there. In S1, 85 is reported as below 90, 100 as from 100 to below 110, and 150 as
    // 150 or more, with no upper bound.
    const auto above = std::ranges::upper_bound(measure.buckets, value);
    if (above == measure.buckets.begin()) return "<" + ToText(*above);
    const std::string from = ">=" + ToText(*std::prev(above));
    return above == measure.buckets.end() ? from : from + measure.bucketJoint + "<" + ToText(*above);
}

}  // namespace DramaResult
