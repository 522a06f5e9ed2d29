#pragma once

#include "engine/Ui.h"
#include "shop/tickets/StoreAndTicket.h"

// A popup of the main scene that shows a sum of port money.
class HookIncomePopup : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(double t_income);

protected:
    virtual void OnClickClose();
    // Leaves with a throw of coins.
    void Collect();

    double income = 0;

private:
    ui::Text txIncome{this, "txIncome"};
    ui::Button btnClose{this, "btnClose", [this] { OnClickClose(); }};
};

// What the fleet earned while the player was away. A video or a ticket pays it twice more.
class HookOfflineTip : public HookIncomePopup {
public:
    using HookIncomePopup::HookIncomePopup;
    static inline Handle<HookOfflineTip> instance;

    void Init(double t_income, int seconds);
    void DoubleOffIncome();

private:
    void OnShown() override;
    void OnClickAD();
    void GetADRewardFreeTicket();

    double adIncome = 0;  // the sum that was showing when the bonus was chosen
    ui::Text txTime{this, "txTime"};
    ui::Node preview{this, "preview"};
    ui::Image nextIcon{&preview, "nextIcon"};
    ui::Text nextName{&preview, "nextName"};
    ui::Button btnAD{this, "btnAD", [this] { OnClickAD(); }};
    ui::Button btnTicket{this, "btnTicket", [this] { GetADRewardFreeTicket(); }};
    StoreAndTicket m_StoreAndTicket{this, "m_StoreAndTicket"};
};

// The offline income with its bonus.
class HookOfflineForAD : public HookIncomePopup {
public:
    using HookIncomePopup::HookIncomePopup;
    static inline Handle<HookOfflineForAD> instance;
};

// Offers the minutes of income that the wheel drew, for a video or a ticket. Closing it forfeits the spin.
class HookGetADIncome : public HookIncomePopup {
public:
    using HookIncomePopup::HookIncomePopup;
    static inline Handle<HookGetADIncome> instance;

    void Init(double t_income, int mins);
    void GetADIncome();

private:
    void OnClickClose() override;
    void OnClickAD();

    ui::Text txMinutes{this, "txMinutes"};
    ui::Button btnAD{this, "btnAD", [this] { OnClickAD(); }};
    ui::Button btnTicket{this, "btnTicket", [this] { m_StoreAndTicket.SpendTicket([this] { GetADIncome(); }); }};
    StoreAndTicket m_StoreAndTicket{this, "m_StoreAndTicket"};
};
