/*
 * Ties each placement to the flag that marks its reward as due, to the text key for the lack of a
 * video and to its names in the analytics. The facts sit in one constant table, from which Of
 * picks a single row and All hands out the whole for a walk. The rows hold references to the flags
 * in Global, so raising or lowering a row's flag changes the global itself, although the table is
 * constant.
 */
#include "shop/ads/Placement.h"

#include <algorithm>

#include "foundation/player/Global.h"

namespace {

constexpr auto kNotYet = "tx_code_hasntCinemaTip";
constexpr auto kNoVideo = "tx_code_NoadForShow";

// Rows keep the order of the enum, so a walk over All meets the placements in granting order. The
// last column may be left out: description then repeats source, as in each row but DailyMission.
constexpr PlacementData kPlacements[] = {
    {Placement::DelayRetirement, Global::tag_delayRetired, true, kNotYet, "addYear", "加长年限"},
    {Placement::MoneyOffer, Global::tag_ADAddMoney, true, kNotYet, "addMoney", "加钱"},
    {Placement::AgeOffer, Global::tag_ADAddMoneyNew, true, kNotYet, "addMoney", "加钱"},
    {Placement::IndustryIncome, Global::tag_ADIndustry, true, kNotYet, "addIndustryMoney", "产业翻倍"},
    {Placement::HeirloomBox, Global::tag_rollHeirloomADBox, false, kNotYet, "rollHeirloom", "抽传家宝"},
    {Placement::Diamonds, Global::tag_diamondADReward, true, kNoVideo, "addPoint", "加钻石"},
    {Placement::TalentPoints, Global::tag_DoubelSciencePointAD, true, kNoVideo, "doublePoint", "双倍天赋点"},
    {Placement::TalentPointsRanked, Global::tag_DoubelSciencePointAD_Qualifying, true, kNoVideo, "doublePoint",
     "双倍天赋点"},
    {Placement::TalentPointsScenario, Global::tag_DoubelSciencePointAD_Drama, true, kNoVideo, "doublePoint",
     "双倍天赋点"},
    {Placement::ScenarioPlay, Global::tag_AddPlayTime_Drama, true, kNoVideo, "addDramaPlayTime", "剧本加次数"},
    {Placement::PackRoom, Global::tag_getPackRoomAD, false, kNotYet, "getPackRoom", "增加仓库"},
    {Placement::RefreshSpouses, Global::tag_refeshFereAD, false, kNotYet, "refeshFere", "刷新伴侣属性"},
    {Placement::RefreshMarket, Global::tag_refeshShopAD, false, kNotYet, "refeshShop", "刷新市场行情"},
    {Placement::AvoidMoodEvent, Global::tag_avoidAD, false, kNotYet, "onAvoidMood", "避免心情惩罚"},
    {Placement::PortSpeed, Global::tag_ADHookSpeed, true, kNoVideo, "hookSpeed", "挂机系统加速"},
    {Placement::PortOfflineIncome, Global::tag_ADHookDouble, true, kNoVideo, "hookDoubleIncome", "离线双倍"},
    {Placement::PortIncome, Global::tag_ADHook30, true, kNoVideo, "hook30Income", "挂机广告收益"},
    {Placement::DailyMission, Global::tag_ADDailyMissionDouble, false, kNoVideo, "DailyMissionDoubleIncome", "每日双倍",
     "每日任务获得奖励双倍"},
};

}  // namespace

const PlacementData& PlacementData::Of(Placement placement) {
    // The result is dereferenced without a check for the end, so a new enumerator needs its row in
    // the table too.
    return *std::find_if(std::begin(kPlacements), std::end(kPlacements),
                         [placement](const PlacementData& data) { return data.placement == placement; });
}

// The span points into static storage and stays valid for the whole run.
std::span<const PlacementData> PlacementData::All() {
    return kPlacements;
}
