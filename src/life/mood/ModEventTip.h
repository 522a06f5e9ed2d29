#pragma once

#include <functional>

#include "engine/Ui.h"
#include "shop/tickets/StoreAndTicket.h"

struct HintEvent;

// Announces a mood event. The player accepts it or, from the second life on, avoids it by a video or a ticket.
class ModEventTip : public ui::Dialog {
public:
    ModEventTip(ui::Node* parent, std::string name);

    void Init(const HintEvent& pEvent);
    // The event is avoided.
    void ModAdReward();

    std::function<void()> doEvent;  // its effect

private:
    void OnClickOK();
    void OnClickAd();
    void GetADRewardFreeTicket();
    void Finish();

    int eventID = 0;

    ui::Text tip_Text{this, "tip_Text"};
    ui::Node objElated{this, "objElated"};
    ui::Gauge sdMood{this, "sdMood"};  // from -1, the depths, to 1
    // The moods, from 0 to 100, at and beyond which mood events strike.
    ui::Gauge gloomMark{this, "gloomMark"};
    ui::Gauge elationMark{this, "elationMark"};
    ui::Button btnOK{this, "btnOK", [this] { OnClickOK(); }};
    ui::Node objAvoid{this, "objAvoid"};
    ui::Button ad_Obj{&objAvoid, "ad_Obj", [this] { OnClickAd(); }};
    ui::Button objBtn_FreeTicket{&objAvoid, "objBtn_FreeTicket", [this] { GetADRewardFreeTicket(); }};
    StoreAndTicket m_StoreAndTicket{&objAvoid, "m_StoreAndTicket"};
};
