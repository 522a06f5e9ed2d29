/*
 * Shows one reward of the calendar and carries out its claim. A day's claim raises the overlay,
 * waits for the server's time, then updates and saves the profile before it grants the reward and
 * redraws the calendar. An extra reward is claimed on the spot, and its routine only delays the
 * display. The seven-day entry keeps the claim path of an ordinary day and replaces the reporting,
 * the granting and part of the drawing.
 */
#include "honours/calendar/SignIn_30_Item.h"

#include "family/spouses/FerePersonBase.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/calendar/SignInReward.h"
#include "honours/calendar/SignInRewardShow_7.h"
#include "life/hints/MainHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/services/CommonPlace.h"

namespace {

constexpr float kExtraClaimSeconds = 1;

void CountAttempt(int label) {
    StatsSDKInit::SendEvent("signIn7", ToText(label));
    if (PlayerPrfsTools::isNewUser) StatsSDKInit::SendEvent("signIn7_newuser");
}

}  // namespace

SignIn_30_Item::SignIn_30_Item(ui::Node* parent, std::string name, SignInRewardShow_7& calendar,
                               const SignInReward_7_Data& row)
    : Panel(parent, std::move(name)), data(row), calendar(calendar) {
    txTitle.SetText(Util::ToLanguageText(data.dayDiscribe));
    // The state is left to UpdateUI_State, as a virtual GetState called from this constructor
    // would not reach a subclass's override.
    UpdateUI_RewardContent();
}

SignInState SignIn_30_Item::GetState() const {
    return SignInRules::GetState(PlayerPrfsTools::PlayData, data.markTimeNum - 1);
}

void SignIn_30_Item::UpdateUI_RewardContent() {
    const auto show = [this](const std::string& picture, const std::string& caption) {
        icon.SetSprite(picture);
        txReward.SetText(caption);
    };
    // Hidden first, since only the heirloom branch shows it again.
    starLv.SetActive(false);
    if (const auto payout = SignInReward::GetPayout(data)) {
        show(payout->GetPicture(), "+" + ToText(payout->amount));
    } else if (const auto fere = SignInReward::GetFere(data)) {
        show(fere->GetIconHead(), fere->GetName());
    } else if (const auto heirloom = SignInReward::GetHeirloom(data)) {
        show(heirloom->picture, heirloom->name);
        starLv.SetValue(static_cast<int>(heirloom->quality));
        starLv.SetActive(true);
    } else if (data.rewardType != SignInReward_Type::None) {
        // Reached by rolls, whose result is not known yet, and by an heirloom whose id is not in
        // the table.
        show(Util::ToLanguageImg("honour_casket"), Util::ToLanguageText("tx_ui_archiveHeirlooms"));
    }
}

void SignIn_30_Item::UpdateUI_State() {
    const SignInState state = GetState();
    btnDetail.SetChecked(state == SignInState::Done || state == SignInState::Open);
    iconGot.SetActive(state == SignInState::Done || state == SignInState::Past);
    btnGet.SetActive(state == SignInState::Open);
    btnGet.SetInteractable(state == SignInState::Open);
    // The second label shows only where an entry displays the button while it cannot be claimed,
    // as the seven-day layout does for days to come.
    btnGet.SetText(Util::ToLanguageText(state == SignInState::Open ? "tx_ui_lingQu" : "tx_ui_weiLingQu"));
}

void SignIn_30_Item::GetReward() {
    // The overlay doubles as the mark of a pending claim, so one claim at a time can wait for the
    // server.
    if (calendar.objLoading.IsActive()) return;
    // Sent before the server answers, so failed claims are counted as attempts too.
    ReportAttempt();
    calendar.objLoading.SetActive(true);
    CommonPlace::Instance().getOnlineTimeRegister.Subscribe(*this, [this](DateTime now) { AfterGetReward(now); });
    CommonPlace::Instance().GetOnlineTime();
}

void SignIn_30_Item::ReportAttempt() const {
    CountAttempt(data.markTimeNum);
    if (PlayerPrfsTools::isNewUser) Track::Event("guid_sign");
}

void SignIn_30_Item::Grant() const {
    // The day has been claimed by now, so a stored index of 5 means six claimed days.
    const int claimedDays = PlayerPrfsTools::PlayData.signInRewardIndex_7 + 1;
    Track::Event("sign", {{"index_day", claimedDays}});
    Track::UserSet({{"total_signDay", claimedDays}});
    SignInReward::Grant(data);
}

void SignIn_30_Item::AfterGetReward(DateTime now) {
    // Each claim subscribes anew, so the subscription has to end with its answer, whether that is
    // a time or a failure.
    CommonPlace::Instance().getOnlineTimeRegister.Unsubscribe(*this);
    calendar.objLoading.SetActive(false);
    if (now == DateTime::MinValue()) return MainHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_getRewardFail"));
    // The profile may have changed while the answer was on its way, so the state is checked again
    // before anything is given.
    if (GetState() != SignInState::Open) return;

    // The claim must precede Grant, which reads the advanced index and, for a spouse, relies on
    // the day being claimed.
    SignInRules::ClaimDay(PlayerPrfsTools::PlayData, now);
    PlayerPrfsTools::SaveUserData();
    Grant();
    calendar.getHint.Init(data);
    calendar.UpdateUI();
}

void SignIn_30_Item::ShowDetail() const {
    SoundCtrl::Play(SoundType::Click);
    calendar.detail.Init(data);
}

SignInState SignIn_30_Item_Ext::GetState() const {
    return SignInRules::GetExtraState(PlayerPrfsTools::PlayData, data.markTimeNum);
}

void SignIn_30_Item_Ext::GetReward() {
    if (GetState() != SignInState::Open) return;
    // Recorded before anything is granted: from here on GetState no longer returns Open, and
    // another tap ends at the check above.
    PlayerPrfsTools::PlayData.signInExtRewardRec.listExt.push_back(data.markTimeNum);
    SignInReward::Grant(data);
    // Grant does nothing for a roll, so the draw is made here. It is finished before the routine
    // starts, and the save below comes after it.
    StartRoutine(AfterClaim(data.IsRoll() ? SignInReward::Roll() : std::nullopt));
    PlayerPrfsTools::SaveUserData();
}

// Changes only what is on screen. The entry is redrawn after the wait; then a drawn heirloom gets
// its opening animation and other rewards the hint. A roll that drew nothing shows neither.
Routine SignIn_30_Item_Ext::AfterClaim(std::optional<HeirloomFace> drawn) {
    calendar.objLoading.SetActive(true);
    co_await Seconds(kExtraClaimSeconds);

    calendar.objLoading.SetActive(false);
    calendar.UpdateUI();
    if (drawn) {
        calendar.aniCtrl.Play(*drawn);
    } else if (!data.IsRoll() && data.rewardType != SignInReward_Type::None) {
        calendar.getHint.Init(data);
    }
}

void SignInRewardItem_7::UpdateUI_State() {
    SignIn_30_Item::UpdateUI_State();
    // The base hides the button on days to come and makes it inactive. Here it is shown again,
    // still inactive, with the label for an unclaimed day.
    if (GetState() == SignInState::Wait) btnGet.SetActive(true);
}

void SignInRewardItem_7::ReportAttempt() const {
    // This layout counts from 0, so day 1 is sent as 0, where the weekly layout sends 1.
    CountAttempt(data.markTimeNum - 1);
}

void SignInRewardItem_7::Grant() const {
    // The base version is not called, so the sign events it tracks belong to the weekly layout
    // alone.
    if (data.rewardType == SignInReward_Type::Talent || data.rewardType == SignInReward_Type::FreeTicket) return;
    SignInReward::Grant(data);
}
