#pragma once

#include <cstdint>

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"
#include "shop/tickets/StoreAndTicket.h"

// The rooms for sale to a warehouse of some capacity. They come in blocks of a hundred, each twice as dear as the last.
struct RoomBlock {
    explicit RoomBlock(std::int64_t capacity);

    double size;
    double bought;
    double price;  // of one room
};

// Sells warehouse rooms, and gives some away for a video or a ticket.
class BuyPackRoom : public ui::Dialog {
public:
    using Dialog::Dialog;

    void Show();
    // The reward of the video and of the ticket: uses up one of the life's grants.
    void GrantFreeRooms();

private:
    void UpdateADState();
    // Chooses that many rooms, or as many as the budget and the block allow.
    void Choose(double rooms, double budget);
    void OnEndEdit();
    void sliderValueChangeEvent();
    void OnClickBuy();
    void OnClickAD();
    void GetADRewardFreeTicket();

    RoomBlock block{0};
    double chosen = 0;

    ui::Text txPrice{this, "txPrice"};
    ui::Text m_Hint_UI{this, "m_Hint_UI"};
    ui::InputField m_Input_UI{this, "m_Input_UI", [this] { OnEndEdit(); }};
    ui::Slider slider_UI{this, "slider_UI", [this] { sliderValueChangeEvent(); }};
    ui::Button buy_Btn{this, "buy_Btn", [this] { OnClickBuy(); }};
    ui::Node freeRooms{this, "freeRooms"};
    ui::Text txLeftADTime{&freeRooms, "txLeftADTime"};
    ui::Button ad_Button{&freeRooms, "ad_Button", [this] { OnClickAD(); }};
    ui::Button btnFreeTicket{&freeRooms, "btnFreeTicket", [this] { GetADRewardFreeTicket(); }};
    StoreAndTicket m_StoreAndTicket{&freeRooms, "m_StoreAndTicket"};
    CloseButton btnClose{this};
};
