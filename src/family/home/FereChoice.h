#pragma once

#include <array>
#include <memory>

#include "engine/Ui.h"

class FerePersonBase;

// A dialog that shows two portraits and has the player pick one. There is no way out but to choose.
class FereChoice : public ui::Dialog {
public:
    FereChoice(ui::Node* parent, std::string name);

protected:
    using Pair = std::array<std::shared_ptr<FerePersonBase>, 2>;

    // Two different ones of at least two, each drawn with equal chance.
    static Pair PickTwo(std::vector<std::shared_ptr<FerePersonBase>> pool);

    // Opens the dialog with neither chosen.
    void Offer(const char* captionKey, Pair candidates);
    // Answers a tap on a portrait; by default with its skill and its voice.
    virtual void Preview();
    virtual void OK() = 0;

    const std::shared_ptr<FerePersonBase>& Chosen() const { return feres[fereIndex]; }
    const std::shared_ptr<FerePersonBase>& Other() const { return feres[1 - fereIndex]; }

    ui::Text txSkill{this, "txSkill"};
    ui::Text txTip{this, "txTip", ui::hidden};
    ui::Button card1{this, "card1", [this] { SelectFere(0); }};
    ui::Button card2{this, "card2", [this] { SelectFere(1); }};

private:
    void SelectFere(std::size_t index);

    Pair feres;
    std::size_t fereIndex = 0;
    ui::Text txWord{this, "txWord"};
    ui::Button btnOK{this, "btnOK", [this] { OK(); }};
};
