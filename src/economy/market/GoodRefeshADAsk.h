#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"
#include "shop/tickets/StoreAndTicket.h"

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

    ui::Text txAdTime{this, "txAdTime"};
    ui::Button btnAD{this, "btnAD", [this] { OnClickADRefeshShop(); }};
    ui::Button btnTicket{this, "btnTicket", [this] { GetADRewardFreeTicket(); }};
    StoreAndTicket m_StoreAndTicket{this, "m_StoreAndTicket"};
    CloseButton btnClose{this};
};
