#pragma once

#include "life/menu/Leaflet.h"
#include "shop/tickets/StoreAndTicket.h"

// Offers five more years at the retirement age: once as a gift (in the first life) or for a video or a ticket, and
// for diamonds as often as they last.
class BeforeGameOver : public Leaflet {
public:
    using Leaflet::Leaflet;

    // Grants the life's one extension that is not paid in diamonds, and plays the next year.
    void GrantExtension();

    static constexpr int kExtensionYears = 5;
    static constexpr int costDiamond = 60;

private:
    void OnShown() override;
    void DelayRetiredShowAd();
    void DelayRetiredCostDiamond();
    void GetADRewardFreeTicket();
    void Decline();

    ui::Button fere_btn{this, "fere_btn", [this] { GrantExtension(); }};
    ui::Node videoOffer{this, "videoOffer"};
    ui::Button ad_btn{&videoOffer, "ad_btn", [this] { DelayRetiredShowAd(); }};
    ui::Button btnFreeTicket{&videoOffer, "btnFreeTicket", [this] { GetADRewardFreeTicket(); }};
    StoreAndTicket m_StoreAndTicket{&videoOffer, "m_StoreAndTicket"};
    ui::Button btnDiamond{this, "btnDiamond", [this] { DelayRetiredCostDiamond(); }};
    ui::Button btnDecline{this, "btnDecline", [this] { Decline(); }};
};
