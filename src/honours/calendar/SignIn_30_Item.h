#pragma once

#include <optional>

#include "honours/HeirloomFace.h"
#include "honours/calendar/SignInReward_7_Data.h"
#include "honours/calendar/SignInRules.h"

class SignInRewardShow_7;

// One day of the calendar. Claiming it takes the server's time.
class SignIn_30_Item : public ui::Panel {
public:
    SignIn_30_Item(ui::Node* parent, std::string name, SignInRewardShow_7& calendar, const SignInReward_7_Data& row);

    std::string ViewName() const override { return "SignIn_30_Item"; }

    virtual SignInState GetState() const;
    void UpdateUI_RewardContent();
    virtual void UpdateUI_State();

    const SignInReward_7_Data& data;

protected:
    virtual void GetReward();
    // The steps in which the two layouts differ.
    virtual void ReportAttempt() const;
    virtual void Grant() const;

    SignInRewardShow_7& calendar;
    ui::Button btnGet{this, "btnGet", [this] { GetReward(); }};

private:
    void AfterGetReward(DateTime now);
    void ShowDetail() const;

    ui::Text txTitle{this, "txTitle"};
    ui::Image icon{this, "icon"};
    ui::Gauge starLv{this, "starLv", ui::hidden};  // an heirloom's grade, from 1
    ui::Text txReward{this, "txReward"};
    ui::Node iconGot{this, "iconGot"};
    ui::Button btnDetail{this, "btnDetail", [this] { ShowDetail(); }};  // checked on the current day
};

// An extra reward. It stays open from its day on, and needs no server.
class SignIn_30_Item_Ext : public SignIn_30_Item {
public:
    using SignIn_30_Item::SignIn_30_Item;

    SignInState GetState() const override;
    // Its words keep their colour whatever its state.
    std::string ViewName() const override { return "SignIn_30_Item_Ext"; }

private:
    void GetReward() override;
    Routine AfterClaim(std::optional<HeirloomFace> drawn);
};

// A day of the seven-day layout, which grants only diamonds, spouses and heirlooms.
class SignInRewardItem_7 : public SignIn_30_Item {
public:
    using SignIn_30_Item::SignIn_30_Item;

    void UpdateUI_State() override;

private:
    void ReportAttempt() const override;
    void Grant() const override;
};
