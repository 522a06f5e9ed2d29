#pragma once

#include <vector>

#include "foundation/widgets/CloseButton.h"
#include "honours/calendar/SignInPopups.h"
#include "honours/calendar/SignIn_30_Box.h"

// The sign-in calendar: one pass through its days, at most one of them for each day of the server's clock.
class SignInRewardShow_7 : public ui::Dialog {
public:
    // Weeks and extra rewards, or the first seven days alone.
    enum class Layout { Weeks, SevenDays };

    SignInRewardShow_7(ui::Node* parent, std::string name, Layout layout = Layout::Weeks);

    // Builds the entries the first time, and redraws them.
    void UpdateUI();
    // The spouses' sex has changed.
    void UpdateUI_RewardContent();

    // Asks the server whether a new day has begun; if so, and if asked to, the calendar then opens by itself.
    void RefreshTime(bool pTag_autoShow);
    // Opens the calendar unless it is complete, as soon as no popup is in the way.
    void AutoShowTab();
    // Opens it once after the first life.
    void CheckSignIn7Guid();

    // What the entries open. The overlay takes every tap while a claim is pending.
    ui::Overlay objLoading{this, "objLoading", ui::View{"SignInWaiting"}};
    SignInRewardDetail_7 detail{this, "detail"};
    SignInRewardGetHint_7 getHint{this, "getHint"};
    SignInRewardAniCtrl aniCtrl{this, "aniCtrl"};

private:
    void OnShown() override;
    void Build();
    void ShowCurrentWeek();
    void SolveOnlineTime(DateTime now);
    int LastIndex() const;

    const Layout layout;
    bool tag_autoShow = false;
    std::vector<SignIn_30_Item*> entries;  // the days, then the extra rewards

    ui::Image fereIcon{this, "fereIcon"};
    ui::List<SignIn_30_Box> weeks{this, "weeks"};
    ui::List<SignIn_30_Item> extras{this, "extras"};
    CloseButton btnClose{this};
};
