#pragma once

#include "engine/Ui.h"

// Offers a new roll of this year's market for a video or a ticket.
class GoodRefeshADAsk : public ui::Dialog {
public:
    using Dialog::Dialog;

    void Init();
    // The reward of both: uses up one of the life's refreshes.
    void GrantRefresh();

private:
    void OnClickADRefeshShop();
    void GetADRewardFreeTicket();
    void OnClickClose();

    ui::Text txAdTime{this, "txAdTime"};
    ui::Button btnAD{this, "btnAD", [this] { OnClickADRefeshShop(); }};
    ui::Button btnTicket{this, "btnTicket", [this] { GetADRewardFreeTicket(); }};
    StoreAndTicket m_StoreAndTicket{this, "m_StoreAndTicket"};
    ui::Button btnClose{this, "btnClose", [this] { OnClickClose(); }};
};
