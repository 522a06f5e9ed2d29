/*
 * Sells and grants the draws of the silver, gold and video boxes. Each draw checks its conditions,
 * rolls its heirlooms, charges the player and raises the counters, and ends in Grant, which adds
 * the heirlooms, saves and starts the opening animation. The profile is the shared state: its
 * daily counters set the prices, and heirloomRamdomSSR decides when an SSR is due. The video box
 * is split in two, a request and a later reward.
 */
#include "heirlooms/draws/HeirloomLottery.h"

#include <array>

#include "engine/PlayerPrefs.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/TimeTool.h"
#include "foundation/util/Util.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "heirlooms/talents/TalentShow.h"
#include "honours/HonourIds.h"
#include "honours/missions/DailyMissionState.h"
#include "life/hints/MainHintCtrl.h"
#include "online/OnlineConfig.h"
#include "online/account/DataController.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "shop/ads/ADManager.h"
#include "shop/ads/VideoCooldown.h"

namespace {

using enum HeirloomQuality;
using Prices = std::array<double, 5>;  // by the draws made today; the last holds from then on

constexpr Prices openSilverCost{0, 400, 800, 1200, 1600};
constexpr Prices openGoldCost{128, 256, 384, 512, 640};
constexpr int kTen = 10;
// Taken off ten times the current single price: 1280 - 200 = 1080 before the day's first gold
// draw, and 6400 - 200 = 6200 from the fifth on.
constexpr double kTenDiscount = 200;
constexpr int SSRMustBingo = 20;  // gold draws after which a single one is surely SSR
constexpr int kVideoBoxes = GameDataController::heirloomADBoxLimit;
constexpr auto kFirstGoldKey = "FirstRollGoldBox";
constexpr VideoCooldown kBoxCooldown{"surplus_openHeirloomBox", "ADTimeRecord_openHeirloomBox"};
constexpr double kSecondsInADay = 86400;

LocalSelfJsonData& Profile() {
    return PlayerPrfsTools::PlayData;
}

double PriceAt(const Prices& prices, int drawsToday) {
    // The clamp keeps any count inside the table: after 7 silver draws index 4 is read, which
    // costs 1600.
    return prices[static_cast<std::size_t>(std::clamp(drawsToday, 0, 4))];
}

HeirloomQuality RollBox(HeirloomBox box) {
    return HeirloomBoxTriggerDataDBModel::RollBox(box);
}

// Draws come before the payment, so a pool that is empty costs nothing.
int RollHeirloom(HeirloomQuality grade) {
    const HeirloomData* kind = HeirloomDataDBModel::Roll(grade);
    if (!kind) throw std::runtime_error("no heirloom of that grade can be drawn");
    return kind->ID;
}

bool RequireNetwork() {
    if (OnlineConfig::IsReachable()) return true;
    MainHintCtrl::instance->ShowMainOtherHint(Util::ToLanguageText("tx_code_account_needNet"), SoundType::PopTab, false,
                                              HintType_MainOther::Common);
    MainHintCtrl::instance->ShowHintText();
    return false;
}

bool RequireDiamonds(double price) {
    // A balance equal to the price is enough. On a refusal the hint has already been shown, so
    // callers just return.
    if (Profile().diamond >= price) return true;
    MainHintCtrl::instance->ShowDiamondNotEnough();
    MainHintCtrl::instance->ShowHintText();
    return false;
}

void PayDiamonds(double price) {
    Profile().diamond -= price;
    Track::Spent(Track::Resource::Diamond, price, "抽金箱子");
}

void CountDraw() {
    DailyMissionState::Instance().DailyMissionExecute(HonourId::HeirloomDraw);
}

void Report(const char* event, const char* kind, const std::vector<int>& ids, const char* currency, double price) {
    // A ten-draw sends one event per heirloom here, but a single "recruit" event below that
    // carries all the ids and the total price.
    for (const int id : ids) StatsSDKInit::SendEvent(event, ToText(id));
    Track::Event("recruit",
                 {{"recruit_type", kind}, {"heirloom_id", ids}, {"cost_type", currency}, {"cost_num", price}});
}

double SecondsToFreeDraw() {
    const DateTime lastReset = TimeTool::ParseOrEarliest(PlayerPrfsTools::GetRefreshTime());
    // A reset stamped at or after the refresh hour is followed by that hour on the next day, an
    // earlier one by that hour on the same day. Once the moment has passed, the result stays at 0.
    const DateTime next = lastReset.Date()
                              .AddDays(lastReset.Hour() >= GameDataController::RefreshTimeHour ? 1 : 0)
                              .AddHours(GameDataController::RefreshTimeHour);
    return std::max(0.0, (next - DateTime::Utc8Now()).TotalSeconds());
}

}  // namespace

double HeirloomLottery::GetSilverCost() {
    return PriceAt(openSilverCost, Profile().heirloomSilverTime);
}
double HeirloomLottery::GetGoldCost() {
    return PriceAt(openGoldCost, Profile().heirloomGoldTime);
}
double HeirloomLottery::GetTenCost() {
    // All ten are priced as the next single draw would be; the price does not climb within the
    // batch.
    return GetGoldCost() * kTen - kTenDiscount;
}

void HeirloomLottery::UpdateUI() {
    const LocalSelfJsonData& profile = Profile();
    // The red point stays dark during the first session flag and the talent guide, and until the
    // talents' total level reaches the heirloom unlock level, even if the free draw is waiting.
    const bool reminds = profile.tag_freeLottery && !profile.tag_FirstTimeIn && !Global::tag_talentGuid &&
                         TalentShow::GetTalentAllLv() >= GameDataController::heirloomUnlockLv;
    objRedPointFreeBox.SetActive(reminds);
    MainCtrl::instance->objRedPoint_heirloom.SetActive(reminds);
    txSilverCost.SetText(profile.tag_freeLottery ? Util::ToLanguageText("tx_code_heirloomFreeLottery")
                                                 : ToText(GetSilverCost()));
    txGoldCost.SetText(ToText(GetGoldCost()));
    txTenCost.SetText(ToText(GetTenCost()));
}

// The two countdowns are read off the clock, so they are right after a pause too.
void HeirloomLottery::OnUpdate() {
    const double wait = Profile().tag_freeLottery ? 0 : SecondsToFreeDraw();
    txFreeTime.SetText(wait > kSecondsInADay
                           ? Util::ToLanguageText("tx_code_heirloomFreeByDay", CeilToInt(wait / kSecondsInADay))
                           : Util::ToLanguageText("tx_code_heirloomFreeLessDay",
                                                  CommonTools::TranslateTimeFormat(static_cast<float>(wait))));

    const int videosLeft = kVideoBoxes - Profile().heirloomADBoxTime;
    // With no videos left the cooldown is ignored, so the label shows the count, 0 of the limit,
    // and not a countdown to a box that can't be opened.
    const float cooldown = videosLeft > 0 ? kBoxCooldown.Left() : 0;
    btnAd.SetInteractable(videosLeft > 0 && cooldown <= 0);
    txADSurplus.SetText(cooldown > 0 ? CommonTools::TranslateTimeFormat(cooldown)
                                     : Format("{0}/{1}", videosLeft, kVideoBoxes));
}

void HeirloomLottery::ActSilverBox() {
    if (!RequireNetwork()) return;
    // The charge follows today's count of silver draws, 0 for the first. tag_freeLottery steers
    // the label, the countdown and the red point, but not this price.
    const double price = GetSilverCost();
    if (Profile().talentPoint < price) {
        SoundCtrl::Play(SoundType::ClickFail);
        MainHintCtrl::instance->ShowTalentNotEnough();
        return MainHintCtrl::instance->ShowHintText();
    }
    const int id = RollHeirloom(tag_guided ? R : RollBox(HeirloomBox::Silver));

    Profile().talentPoint -= price;
    // A draw at price 0 spends nothing, so no spending is reported.
    if (price > 0) Track::Spent(Track::Resource::Point, price, "抽银箱子");
    Profile().tag_freeLottery = false;
    ++Profile().heirloomSilverTime;
    Report("actsilverbox", "银", {id}, "point", price);
    CountDraw();
    Grant({id}, HeirloomBox::Silver);
}

void HeirloomLottery::ActGoldBox() {
    const double price = GetGoldCost();
    // The checks run in this order and stop at the first failure, so a player who is offline sees
    // just the network hint.
    if (!RequireNetwork() || !RequireDiamonds(price)) return;
    // At a count of 20 this draw is a sure SSR and the count returns to 0. Any other single draw
    // adds 1, even if it happens to roll an SSR.
    const bool sure = Profile().heirloomRamdomSSR >= SSRMustBingo;
    // The first gold draw gives SR once. If the sure SSR falls on it, the mark is not set and the
    // SR is kept for the next single draw.
    const bool first = !sure && PlayerPrefs::GetInt(kFirstGoldKey) == 0;
    const int id = RollHeirloom(sure ? SSR : first ? SR : RollBox(HeirloomBox::Gold));

    PayDiamonds(price);
    if (first) PlayerPrefs::SetInt(kFirstGoldKey, 1);  // stored with the profile
    ++Profile().heirloomGoldTime;
    Profile().heirloomRamdomSSR = sure ? 0 : Profile().heirloomRamdomSSR + 1;
    Report("actgoldbox", "金", {id}, "diamond", price);
    CountDraw();
    Grant({id}, HeirloomBox::Gold);
}

void HeirloomLottery::BtnTenLottery() {
    const double price = GetTenCost();
    if (!RequireNetwork() || !RequireDiamonds(price)) return;
    // Reported before the ten are paid for, so its balance is the one that the price was weighed against.
    Track::Spent(Track::Resource::Diamond, price, "抽金箱子");
    std::vector<int> ids;
    bool hasSSR = false;
    for (int pick = 1; pick <= kTen; ++pick) {
        // The last pick is forced to SSR only when the nine before it brought none; otherwise it
        // is rolled like the others.
        const HeirloomQuality grade = pick == kTen && !hasSSR ? SSR : RollBox(HeirloomBox::Gold);
        hasSSR = hasSSR || grade == SSR;
        ids.push_back(RollHeirloom(grade));
    }

    Profile().diamond -= price;
    Profile().heirloomGoldTime += kTen;
    // Added without a reset, whatever was drawn: two ten-draws from 0 bring the count to 20 and
    // make the next single gold draw a sure SSR.
    Profile().heirloomRamdomSSR += kTen;
    Report("actgoldbox", "十连", ids, "diamond", price);
    Grant(ids, HeirloomBox::Gold);  // which counts each pick for the mission as it opens
}

// The mission counts the box as its video is asked for, so a box past the day's limit must not count either.
void HeirloomLottery::ActADBox() {
    if (Profile().heirloomADBoxTime >= kVideoBoxes) return;
    ADManager::Instance().RollHeirloomADBox();
    CountDraw();
}

void HeirloomLottery::RollHeirloomADBoxReward() {
    // The video pays for this box, so neither talent points nor heirloomSilverTime change, and the
    // price of the silver box stays as it was. The mission is not counted here because ActADBox
    // has done so.
    const int id = RollHeirloom(RollBox(HeirloomBox::Silver));
    ++Profile().heirloomADBoxTime;
    kBoxCooldown.Store(GameDataController::ADCD_mainGetDiamond);
    Report("actadbox", "广告", {id}, "ad", 0);
    Grant({id}, HeirloomBox::Silver);
}

void HeirloomLottery::Grant(const std::vector<int>& ids, HeirloomBox box) {
    HeirloomGetItemAni::Heirlooms drawn;
    for (const int id : ids) drawn.push_back(HeirloomCtrl::Instance().AddHeirloom(id));
    // Saved before the animation starts, so the heirlooms, the payment and the raised counters
    // don't depend on the player watching it to the end.
    PlayerPrfsTools::SaveUserData();
    DataController::AutoUploadUserData();
    MainCtrl::instance->UpdateUI();
    UpdateUI();
    // Comes last because `drawn` is moved away here. The order of ids is kept, so the tenth pick
    // is also the tenth box.
    heirloomGetItemAni.ShowAni(std::move(drawn), box);
}

void HeirloomLottery::ShowHeirloomBoxRate(const char* key) {
    SoundCtrl::Play(SoundType::Click);
    // Both boxes share one dialog; the key chooses whose odds it shows.
    txHeirloomRate.SetText(Util::ToLanguageText(key));
    objHeirloomRate.SetActive(true);
}
