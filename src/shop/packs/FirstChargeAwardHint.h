#pragma once

#include "shop/SceneDialog.h"

// The gift that comes with the first diamond pack: a spouse, talent points and tickets.
class FirstChargeAwardHint : public SceneDialog<FirstChargeAwardHint> {
public:
    using SceneDialog::SceneDialog;

    // Offers the gift, or the way to the packs while it is unearned. Once it is claimed, nothing.
    void Show();

private:
    void GetAward();
    void Buy();

    ui::Image imgFere{this, "imgFere"};
    ui::Text text_AwardFereName{this, "text_AwardFereName"};
    ui::Text text_TalenPointValue{this, "text_TalenPointValue"};
    ui::Text text_FreeTicketValue{this, "text_FreeTicketValue"};
    ui::Button goBtnGetAward{this, "goBtnGetAward", [this] { GetAward(); }};
    ui::Button goBtnBuy{this, "goBtnBuy", [this] { Buy(); }};
    ui::Button goClose{this, "goClose", [this] { Hide(); }};
};
