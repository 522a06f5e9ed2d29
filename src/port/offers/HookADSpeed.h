#pragma once

#include "engine/Routine.h"
#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"
#include "shop/tickets/StoreAndTicket.h"

// Offers an hour of boost for a video or a ticket; during the guide, for nothing.
class HookADSpeed : public ui::Dialog {
public:
    HookADSpeed(ui::Node* parent, std::string name);

    void GrantHour();
    // The boost that is left, as "01:00:00".
    static std::string GetTimeString();

private:
    void OnShown() override { UpdateUI(); }
    void OnUpdate() override { UpdateUI(); }
    void UpdateUI();
    // The bar fills by the time added a step at a time, with its handle shown, and then follows the boost again.
    void UpdateAdTime(float addTime);
    Routine FillSlider();
    void OnClickAD();
    void GetADRewardFreeTicket();

    float toFill = 0;  // seconds that the bar has still to show
    RoutineHandle filling;

    ui::Gauge slider{this, "slider"};
    ui::Node handle{&slider, "handle"};
    ui::Text txTime{this, "txTime"};
    ui::Node paid{this, "paid"};
    ui::Button btnAD{&paid, "btnAD", [this] { OnClickAD(); }};
    ui::Button btnTicket{&paid, "btnTicket", [this] { GetADRewardFreeTicket(); }};
    StoreAndTicket m_StoreAndTicket{&paid, "m_StoreAndTicket"};
    ui::Button btnGuide{this, "btnGuide", [this] { OnClickAD(); }};
    CloseButton btnClose{this};
};
