#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"
#include "shop/tickets/StoreAndTicket.h"

// Offers to roll the listed candidates' properties again, for a video or a ticket.
class FereRefeshADAsk : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init();
    // The reward of either; it counts its own use.
    void DoRefeshFere();

private:
    void OnClickADRefeshFere();

    StoreAndTicket m_StoreAndTicket{this, "m_StoreAndTicket"};
    ui::Text txAdTime{this, "txAdTime"};
    ui::Button btnAD{this, "btnAD", [this] { OnClickADRefeshFere(); }};
    ui::Button btnTicket{this, "btnTicket", [this] { m_StoreAndTicket.SpendTicket([this] { DoRefeshFere(); }); }};
    CloseButton btnClose{this};
};
