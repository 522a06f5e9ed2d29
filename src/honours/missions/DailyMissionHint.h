#pragma once

#include "engine/Ui.h"
#include "shop/tickets/StoreAndTicket.h"

// Offers the reward of a finished mission: plain, or doubled for a video or a ticket.
class DailyMissionHint : public ui::Dialog {
public:
    using Dialog::Dialog;

    void ShowDailyMissionHint();

private:
    void OnClikGetAtOnce();
    void OnClickAD();
    void GetADRewardFreeTicket();

    ui::Image Img_FinshiedMissionIcon{this, "Img_FinshiedMissionIcon"};
    ui::Text Text_Name{this, "Text_Name"};
    ui::Image Img_AwardICon{this, "Img_AwardICon"};
    ui::Text Text_Get{this, "Text_Get"};
    ui::Button btnGet{this, "btnGet", [this] { OnClikGetAtOnce(); }};
    ui::Button btnAD{this, "btnAD", [this] { OnClickAD(); }};
    ui::Button btnTicket{this, "btnTicket", [this] { GetADRewardFreeTicket(); }};
    StoreAndTicket m_StoreAndTicket{this, "m_StoreAndTicket"};
};
