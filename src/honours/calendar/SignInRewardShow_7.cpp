/*
 * Draws the calendar from the reward table and the profile, and keeps it in step with the server's
 * clock. The entries are built on the first UpdateUI and only redrawn after that. RefreshTime
 * subscribes to the server's time and asks for it; SolveOnlineTime takes the answer, lets the
 * rules open a new day, saves, redraws and may open the dialog. The entries claim their rewards
 * themselves and call UpdateUI afterwards.
 */
#include "honours/calendar/SignInRewardShow_7.h"

#include <algorithm>

#include "family/spouses/FerePersonBase.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/draws/HeirloomLottery.h"
#include "life/hints/MainHintCtrl.h"
#include "online/services/CommonPlace.h"

namespace {

constexpr int kDaysPerWeek = 7;
// The spouse on the banner of each week is the one that the week leads up to.
constexpr std::array kBannerSpouses{3006, 2006};

std::vector<SignInReward_7_Data>& Rewards() {
    return SignInReward_7_DataDBModel::Instance().GetList();
}

}  // namespace

SignInRewardShow_7::SignInRewardShow_7(ui::Node* parent, std::string name, Layout layout)
    : Dialog(parent, std::move(name)), layout(layout) {}

void SignInRewardShow_7::UpdateUI() {
    // Entries keep references to the rows of the reward table, so that table must stay in place
    // once they are built.
    if (entries.empty()) Build();
    for (SignIn_30_Item* entry : entries) entry->UpdateUI_State();
    ShowCurrentWeek();
    const auto isOpen = [](const SignIn_30_Item* entry) { return entry->GetState() == SignInState::Open; };
    // An extra reward that is still unclaimed lights the red point too, even when today's day is
    // done.
    MainCtrl::instance->objRedPoint_signIn.SetActive(std::any_of(entries.begin(), entries.end(), isOpen));
}

void SignInRewardShow_7::UpdateUI_RewardContent() {
    for (SignIn_30_Item* entry : entries) entry->UpdateUI_RewardContent();
}

void SignInRewardShow_7::RefreshTime(bool pTag_autoShow) {
    // In these two cases the wish to open by itself is not recorded, but the time is still asked
    // for.
    if (!PlayerPrfsTools::PlayData.tag_FirstTimeIn && !Global::tag_talentGuid) tag_autoShow = pTag_autoShow;
    CommonPlace& server = CommonPlace::Instance();
    // Dropping the old subscription first leaves a single one when a second request starts before
    // the first is answered.
    server.getOnlineTimeRegister.Unsubscribe(*this);
    server.getOnlineTimeRegister.Subscribe(*this, [this](DateTime now) { SolveOnlineTime(now); });
    server.GetOnlineTime();
}

void SignInRewardShow_7::AutoShowTab() {
    // The stored index is that of the last claimed day: with 28 days, 27 means that all are
    // claimed.
    if (PlayerPrfsTools::PlayData.signInRewardIndex_7 >= LastIndex()) return;
    if (MainCtrl::duringLoad || MainHintCtrl::duringShow) {
        MainHintCtrl::instance->tag_showSiginIn = true;
        return;
    }
    SoundCtrl::Play(SoundType::PopTab);
    SetActive(true);
}

void SignInRewardShow_7::CheckSignIn7Guid() {
    // The exchange clears the flag while reading it, so later calls do nothing.
    if (!std::exchange(Global::tag_signIn7Guid, false)) return;
    SetActive(true);
    MainCtrl::instance->heirloomLottery->UpdateUI();
}

void SignInRewardShow_7::OnShown() {
    // With no day waiting to be claimed, a new one may have begun since the last check. The
    // calendar is drawn at once and again when the answer arrives.
    if (!PlayerPrfsTools::PlayData.tag_signInAllowAward_7) RefreshTime(false);
    UpdateUI();
}

void SignInRewardShow_7::Build() {
    for (const SignInReward_7_Data& row : Rewards()) {
        // In the seven-day layout the last index is 6, so day 8, with index 7, is left out.
        if (!row.IsDay() || row.markTimeNum - 1 > LastIndex()) continue;
        // A row without a week goes into the first one.
        const auto week = static_cast<std::size_t>(std::max(row.signInWeek, SignInWeek::Week_1));
        // Adds every box up to the week needed. The size is read after the addition, so the first
        // box gets the title of week 1.
        while (weeks.Size() < week) {
            SignIn_30_Box& box = weeks.Add();
            box.txTitle.SetText(Util::ToLanguageText(Format("tx_code_signInWeek_{0}", weeks.Size())));
        }
        auto& days = weeks[week - 1].days;
        entries.push_back(layout == Layout::Weeks ? &days.Add(*this, row) : &days.Add<SignInRewardItem_7>(*this, row));
    }
    if (layout != Layout::Weeks) return;
    for (const SignInReward_7_Data& row : Rewards()) {
        if (row.IsExtra()) entries.push_back(&extras.Add<SignIn_30_Item_Ext>(*this, row));
    }
}

void SignInRewardShow_7::ShowCurrentWeek() {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    // A new day may begin after the last claim: with 28 days the current index is then 28, and 28
    // / 7 would name a fifth week. The clamp to 27 keeps it on week 3, counted from 0.
    const auto week =
        static_cast<std::size_t>(std::clamp(SignInRules::CurrentIndex(profile), 0, LastIndex()) / kDaysPerWeek);
    // Weeks beyond the end of the banner list keep its last spouse.
    const int fereID =
        layout == Layout::Weeks ? kBannerSpouses[std::min(week, kBannerSpouses.size() - 1)] : FereId::Imitator;
    fereIcon.SetSprite(FerePersonDataDBModel::CopyOf(fereID, profile.fereSex)->GetHalfIcon());
    weeks.ScrollTo(week);
}

void SignInRewardShow_7::SolveOnlineTime(DateTime now) {
    // The entries' claims use the same register, so staying subscribed would run this again on
    // their answers.
    CommonPlace::Instance().getOnlineTimeRegister.Unsubscribe(*this);
    const bool mayShow = std::exchange(tag_autoShow, false);
    // This value means that no time was received. The wish to open has already been used up by
    // then and does not carry over to a later answer.
    if (now == DateTime::MinValue()) return;
    const bool isNewDay = SignInRules::CheckNewDay(PlayerPrfsTools::PlayData, now);
    PlayerPrfsTools::SaveUserData();
    // During start-up the spouses may not be loaded yet; the menu draws the calendar once they are.
    if (!entries.empty()) UpdateUI();
    if (isNewDay && mayShow) AutoShowTab();
}

int SignInRewardShow_7::LastIndex() const {
    if (layout == Layout::SevenDays) return kDaysPerWeek - 1;
    return static_cast<int>(
               std::count_if(Rewards().begin(), Rewards().end(), std::mem_fn(&SignInReward_7_Data::IsDay))) -
           1;
}
