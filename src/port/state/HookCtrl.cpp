/*
 * Runs the idle port: it sails the ships, pays for trips and for time away, and sells upgrades.
 * Init starts it once; OnUpdate then moves the ships, whose finished trips go through PayTrip to
 * AddIncome. Time away reaches the same AddIncome through CalOfflineIncome and PayOfflineIncome.
 * The work is done on the profile's own save record, and WriteHookSaveData limits how often a
 * write is asked for.
 */
#include "port/state/HookCtrl.h"

#include <cmath>
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Time.h"

#include "engine/DateTime.h"
#include "engine/PlayerPrefs.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/TimeTool.h"
#include "foundation/util/Util.h"
#include "honours/HonourIds.h"
#include "honours/missions/DailyMissionState.h"
#include "life/hints/MainHintCtrl.h"
#include "online/account/DataController.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "port/offers/WheelUses.h"
#include "port/rewards/HookReward.h"
#include "port/screen/HookUICtrl.h"

namespace {

constexpr auto kBackTimeKey = "hook_backTime";
constexpr int kBoostRate = 2;
// Negative on purpose: BoostLeft turns it into 0, so IsBoosted is false.
constexpr float kNoBoost = -1;
constexpr float portWaitTime = 0.8F;
constexpr double kUnpaidAbsence = 120;
// Eight hours, in seconds.
constexpr double kLongestPaidAbsence = 28'800;
constexpr double kLargestPayment = 0x1p63;
constexpr int kTicksBetweenWrites = 4;
// Indexed by ShipUpgrade, so the order must stay Count, Load, Speed.
constexpr const char* kUpgradeEvents[] = {"num_up", "weight_up", "speed_up"};

void Tell(const char* key) {
    if (MainHintCtrl::instance) MainHintCtrl::instance->Tell(Util::ToLanguageText(key));
}

}  // namespace

HookCtrl::HookCtrl(ui::Node* parent, std::string name)
    : SingletonMono(parent, std::move(name)), m_data(PlayerPrfsTools::PlayData.hookSave) {}

void HookCtrl::Init() {
    // A second call while the port runs must not pay, reset or start the routine again.
    if (std::exchange(tag_init, true)) return;
    if (!PlayerPrfsTools::PlayData.tag_onHookGuid) {
        // Only here: a guide that was left unfinished waits for the port's next start.
        if (HookUICtrl::instance) HookUICtrl::instance->BeginGuid();
        // ResetEarnings keeps incomeTime, so without this the fresh port would be paid for the
        // time away.
        showOfflineIncome = false;
        m_data.ResetEarnings();
        if (PlayerPrfsTools::isNewUser) StatsSDKInit::SendEvent("enter_Hook");
    }
    m_data.save.adTime_remain = std::min(m_data.save.adTime_remain, kMaxBoostSeconds);
    // Stop takes these unlocks back, so each start applies them again from the claimed ids.
    for (const HookReward* reward : HookRewardDBModel::Instance().Offered()) {
        if (reward->IsClaimed()) reward->SetUnlocked(true);
    }
    if (std::exchange(showOfflineIncome, false) && !m_data.save.incomeTime.empty()) CalOfflineIncome();
    m_portCtrl.Init(m_data.save.save_PortList, m_data.GetExtraPortCount());
    m_shipCtrl.Clear();
    RefeshRedTip();
    ReportLevel();
    StartRoutine(RefreshTime());
}

void HookCtrl::Stop() {
    tag_init = false;
    ifNeedRedTip = false;
    StopAllRoutines();
    for (const HookReward* reward : HookRewardDBModel::Instance().Offered()) reward->SetUnlocked(false);
}

void HookCtrl::ReportLevel() const {
    const std::string level = ToText(m_data.save.hook_Lv);
    StatsSDKInit::SendEvent("hook_lv", level);
    if (PlayerPrfsTools::loginDays < 0) return;
    StatsSDKInit::SendEvent("hook_login_lv", StatsSDKInit::Attributes{{ToText(PlayerPrfsTools::loginDays), level}});
}

void HookCtrl::OnUpdate() {
    if (!tag_init) return;
    const float seconds = Time::DeltaTime();
    float& boost = m_data.save.adTime_remain;
    // Once the rest is no longer than this frame, the boost ends instead of going below zero by a
    // varying amount.
    boost = boost > seconds ? boost - seconds : kNoBoost;

    // One ship joins per frame: after a start with ship_countLv at 3, the fleet is complete after
    // three frames. A bought ship joins the same way.
    if (m_shipCtrl.Launched() < m_data.save.ship_countLv) m_shipCtrl.AddMoreShip();
    // The boost doubles the speed and halves the wait in port, so a whole trip takes half the
    // time.
    m_shipCtrl.Sail(seconds, m_data.GetShipSpeed() * BoostRate(), portWaitTime / static_cast<float>(BoostRate()),
                    [this](const HookShip& ship) { PayTrip(ship); });
}

Routine HookCtrl::RefreshTime() {
    WheelUses::Refill(0);
    while (true) {
        co_await Seconds(1);
        WheelUses::Refill(1);
        // Counts down the pause between writes that WriteHookSaveData sets.
        if (ticksUntilWrite > 0) --ticksUntilWrite;
    }
}

void HookCtrl::OnApplicationPause(bool paused) {
    if (paused) {
        if (!tag_init) return;
        PlayerPrefs::SetString(kBackTimeKey,
                               TimeTool::GetNewTime(DateTime::Utc8Now(), PlayerPrefs::GetString(kBackTimeKey)));
        // Written at once, since the game may not come back from the pause.
        WriteHookSaveData(true);
    } else if (tag_init && PlayerPrefs::HasKey(kBackTimeKey)) {
        CalOfflineIncome();
        if (MainHintCtrl::instance) MainHintCtrl::instance->ShowHintText();
    } else {
        // The port is not running or no pause was stored, so payment is left to the next Init.
        showOfflineIncome = true;
    }
}

void HookCtrl::AddIncome(double income) {
    m_data.AddIncome(income);
    WriteHookSaveData();
    RefeshRedTip();
}

// A trip pays for the time that it took, the wait in port included.
void HookCtrl::PayTrip(const HookShip& ship) {
    // At speed 100 a distance of 500 takes 5 + 0.8 = 5.8 seconds. With a speed factor of 1, a load
    // of 10, a real_count of 1 and an income factor of 1.2 that pays 69.6, rounded to 70. Under
    // the boost the trip takes 2.9 seconds and the rate of 2 restores the same 70, so the gain is
    // in twice as many trips.
    const int rate = BoostRate();
    const double seconds = static_cast<double>(ship.TripDistance()) / (m_data.GetShipSpeed() * rate) +
                           portWaitTime / static_cast<float>(rate);
    const double income = Round(seconds * m_data.GetShipSpeedCa() * m_data.GetShipLoad() * ship.real_count *
                                m_data.IncomeFactor() * rate);
    AddIncome(income);
    tripPaid(ship.Position(), income);
}

// Both stored times only move forward, so no second is paid twice.
void HookCtrl::CalOfflineIncome() {
    const DateTime since = std::max(TimeTool::ParseOrEarliest(m_data.save.incomeTime),
                                    TimeTool::ParseOrEarliest(PlayerPrefs::GetString(kBackTimeKey)));
    const DateTime now = DateTime::Utc8Now();
    // If the clock was set back behind the later stored time, nothing is paid.
    if (now > since) PayOfflineIncome(Round((now - since).TotalSeconds()));
}

void HookCtrl::PayOfflineIncome(double seconds) {
    // Comes before the check below, so that even a short absence refills the wheel.
    WheelUses::Refill(TruncateToInt(seconds));
    if (seconds <= kUnpaidAbsence) return;
    seconds = std::min(seconds, kLongestPaidAbsence);

    const double base = m_data.BaseIncome();
    const double factor = m_data.IncomeFactor();
    // The absence is split into a boosted and a plain part. For 10000 seconds away with 3600 of
    // boost left, a base of 50 and a factor of 1.2, the plain 6400 seconds pay 384000 and the
    // boosted 3600 pay 432000, together 816000.
    const bool boostRunsOut = seconds >= BoostLeft();
    const double boosted = boostRunsOut ? BoostLeft() : seconds;
    const double total =
        Round(Round((seconds - boosted) * base) * factor) + Round(boosted * base * factor * kBoostRate);
    // A sum of 2^63 or more is logged and not paid, and the boost is left as it was.
    if (total >= kLargestPayment) {
        return Log::Error(Format("挂机系统数值结算溢出{0}:{1} {2}", boostRunsOut ? 1 : 2, seconds, base));
    }
    // Set before AddIncome, whose write then stores the shortened boost together with the money.
    m_data.save.adTime_remain = boostRunsOut ? kNoBoost : BoostLeft() - static_cast<float>(seconds);
    AddIncome(total);
    if (MainHintCtrl::instance) MainHintCtrl::instance->ShowHookIncome(total, TruncateToInt(seconds));
}

// Ignores any boost and the limit on absences: 30 minutes at a base of 50 and a factor of 1.2 give
// 108000.
double HookCtrl::IncomeOfMinutes(int minutes) const {
    return Round(minutes * 60 * m_data.BaseIncome() * m_data.IncomeFactor());
}

void HookCtrl::UpShip(ShipUpgrade upgrade) {
    if (!m_data.CanUp(upgrade)) return;
    m_data.DoUp(upgrade);
    WriteHookSaveData();
    Track::Event(kUpgradeEvents[static_cast<int>(upgrade)], {{"new_level", m_data.GetLevel(upgrade)}});
    DailyMissionState::Instance().DailyMissionExecute(HonourId::ShipUpgrade);
}

void HookCtrl::UpPortLevel() {
    double& points = PlayerPrfsTools::PlayData.talentPoint;
    // Price and port count are read before port_Lv rises, because both come from the row of the
    // current level.
    const double cost = m_data.GetUpPortLv();
    if (m_data.IsTopPortLevel() || points < cost) return;

    const int oldExtraCount = m_data.GetExtraPortCount();
    points -= cost;
    ++m_data.save.port_Lv;
    // Rows hold the total of extra ports, so the new ones are the difference: from 3 to 4 adds
    // one.
    const int newPorts = m_data.GetExtraPortCount() - oldExtraCount;
    m_portCtrl.AddPort(m_data.save.save_PortList, newPorts);
    WriteHookSaveData(true);
    DataController::AutoUploadUserData();

    StatsSDKInit::SendUse("cost_point_UpPort", 1, cost);
    Track::Event("port_up", {{"new_level", m_data.save.port_Lv}});
    MainCtrl::instance->UpdateTalentPoint();
    if (newPorts > 0) Tell("tx_ui_openMorePort");
}

int HookCtrl::BoostRate() const {
    return IsBoosted() ? kBoostRate : 1;
}

void HookCtrl::AdGetTime(float adTime) {
    // With 27000 seconds left, a grant of 3600 makes 30600; 28800 are kept and the player is told.
    const float wanted = BoostLeft() + adTime;
    m_data.save.adTime_remain = std::min(wanted, kMaxBoostSeconds);
    PlayerPrfsTools::PlayData.onHookAdSpeedTime = DateTime::Utc8Now().ToString();
    WriteHookSaveData(true);
    if (wanted > kMaxBoostSeconds) Tell("tx_code_MaxAdSpeedTime");
}

void HookCtrl::RefeshRedTip() {
    const auto rewards = HookRewardDBModel::Instance().Offered();
    // Any income can raise the level and so make a reward claimable, which is why AddIncome ends
    // here.
    ifNeedRedTip = std::any_of(rewards.begin(), rewards.end(), [](const auto* reward) { return reward->CanClaim(); });
    if (MainCtrl::instance) MainCtrl::instance->CheckHookOpen();
}

void HookCtrl::WriteHookSaveData(bool atOnce) {
    // Moved forward on every call, even when no write is due, so that time already paid for is not
    // paid again as absence.
    m_data.save.incomeTime = TimeTool::GetNewTime(DateTime::Utc8Now(), m_data.save.incomeTime);
    // After a write the counter is 4 and falls by one a second, so ordinary calls ask for the next
    // write only after the fourth tick. `atOnce` skips the wait.
    const bool ifCanWrite = atOnce || ticksUntilWrite == 0;
    PlayerPrfsTools::SaveHookData(m_data.save, ifCanWrite);
    if (ifCanWrite) ticksUntilWrite = kTicksBetweenWrites;
}
