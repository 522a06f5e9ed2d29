#pragma once

#include <memory>

#include "heirlooms/collection/HeirloomCard.h"

struct HeirloomHintEvent;

class HeirloomShowItem_Game : public HeirloomCard {
public:
    using HeirloomCard::HeirloomCard;
};

// The family page's list of the heirlooms that act in this life.
class HeirloomShow_Game : public ui::Panel {
public:
    using Panel::Panel;
    void Init();

private:
    ui::List<HeirloomShowItem_Game> rows{this, "rows"};
};

// Tells that an heirloom's skill has acted.
class HeirloomHint_Game : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(const HeirloomHintEvent& hintEvent);

private:
    void Close();

    int heirloomID = 0;
    HeirloomCard card{this, "card"};
    ui::Button btnOK{this, "btnOK", [this] { Close(); }};
};

// Confirms the trial heirloom that the player took: this life it acts in place of his own.
class HeirloomTaste_After : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(const HeirloomEntity& heirloom);

private:
    void Close();

    HeirloomCard card{this, "card"};
    ui::Text txContent{this, "txContent"};
    ui::Button btnOK{this, "btnOK", [this] { Close(); }};
};

// In the second, fifth and eighth life, offers a five-star heirloom for that life in place of the player's own.
class HeirloomTaste : public ui::Dialog {
public:
    using Dialog::Dialog;

    // At the start of a life: decides whether the popup queue is to make the offer.
    void CheckTasteHeirloom();
    void Init();

private:
    void Choose();
    void Cancel();

    int targetID = 0;
    std::shared_ptr<HeirloomEntity> pEntity;
    HeirloomCard card{this, "card"};
    ui::Text txContent{this, "txContent"};
    ui::Button btnChoose{this, "btnChoose", [this] { Choose(); }};
    ui::Button btnCancel{this, "btnCancel", [this] { Cancel(); }};
    HeirloomTaste_After after{Parent(), "heirloomTaste_After"};
};
