#pragma once

#include "shop/SceneDialog.h"
#include "shop/tickets/StoreAndTicket.h"

// The gift of money at the ages 20, 30, 40 and 50: for a video or a ticket, and for nothing in the first life.
class WatchADAddMoneyNew : public SceneDialog<WatchADAddMoneyNew> {
public:
    using SceneDialog::SceneDialog;

    // The popup queue's question, answered once a year. True if the offer has opened.
    bool CheckAppear();
    // Pays the sum that was offered.
    void RewardWithoutAD();

    bool tag_hasTrig = false;  // asked this year; the turn clears it

private:
    void ShowMsg();
    void WatchAdAddMoney();
    void GetADRewardFreeTicket();
    void Decline();

    ui::Image icon{this, "icon"};
    ui::Text txAddMoney{this, "txAddMoney"};
    ui::Button objBtnNoAD{this, "objBtnNoAD", [this] { RewardWithoutAD(); }};
    ui::Button btnAD{this, "btnAD", [this] { WatchAdAddMoney(); }};
    ui::Button objBtn_FreeTicket{this, "objBtn_FreeTicket", [this] { GetADRewardFreeTicket(); }};
    ui::Button btnDecline{this, "btnDecline", [this] { Decline(); }};
    StoreAndTicket m_StoreAndTicket{this, "m_StoreAndTicket"};

    double addAllMoney = 0;
};
