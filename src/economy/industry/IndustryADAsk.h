#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"
#include "shop/tickets/StoreAndTicket.h"

// Once in a life, pays the year's industry income a second time for a video or a ticket.
class IndustryADAsk : public ui::Dialog {
public:
    using Dialog::Dialog;

    void Show();
    bool IsShowAD() const { return hasWatchAD < adAllowTime; }
    // The reward of both the video and the ticket.
    void RewardAD();

private:
    static constexpr int adAllowTime = 1;

    void WatchAD();
    void GetADRewardFreeTicket();

    int hasWatchAD = 0;

    ui::Text txTitle{this, "txTitle"};
    ui::Text txSurplusAD{this, "txSurplusAD"};
    ui::Button objBtn{this, "objBtn", [this] { WatchAD(); }};
    ui::Button objBtn_FreeTicket{this, "objBtn_FreeTicket", [this] { GetADRewardFreeTicket(); }};
    StoreAndTicket m_StoreAndTicket{this, "m_StoreAndTicket"};
    CloseButton btnClose{this};
};
