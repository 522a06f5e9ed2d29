#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"
#include "shop/tickets/StoreAndTicket.h"

// Offers an hour of boost for a video or a ticket; during the guide, for nothing.
class HookADSpeed : public ui::Dialog {
public:
    using Dialog::Dialog;

    void GrantHour();
    // The boost that is left, as "01:00:00".
    static std::string GetTimeString();

private:
    void OnShown() override { UpdateUI(); }
    void OnUpdate() override { UpdateUI(); }
    void UpdateUI();
    void OnClickAD();
    void GetADRewardFreeTicket();

    ui::Gauge slider{this, "slider"};
    ui::Text txTime{this, "txTime"};
    ui::Node paid{this, "paid"};
    ui::Button btnAD{&paid, "btnAD", [this] { OnClickAD(); }};
    ui::Button btnTicket{&paid, "btnTicket", [this] { GetADRewardFreeTicket(); }};
    StoreAndTicket m_StoreAndTicket{&paid, "m_StoreAndTicket"};
    ui::Button btnGuide{this, "btnGuide", [this] { OnClickAD(); }};
    CloseButton btnClose{this};
};
