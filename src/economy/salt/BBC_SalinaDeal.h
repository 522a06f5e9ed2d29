/*
 * Declares two dialogs of the salt market: one puts a purchase or sale to the player and carries
 * it out through the caller's callback, the other only tells a reason.
 */
#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class BBC_Salina;

// Asks before a salt field is bought or sold.
class BBC_SalinaDeal : public ui::Dialog {
public:
    using Dialog::Dialog;
    // `buy` is kept until the button is pressed, so whatever it captures must live that long.
    void AskToBuy(const BBC_Salina& t_Salina, std::function<void()> buy);
    void AskToSell(const BBC_Salina& t_Salina, std::function<void()> sell);

private:
    void Ask(std::string question, ui::Button& answer, std::function<void()> deal);

    ui::Text HintText{this, "HintText"};
    ui::Button buyButton{this, "buyButton"};
    ui::Button saleButton{this, "saleButton"};
    CloseButton btnClose{this};
};

// Says why a deal was refused.
class BBC_SalinaTip : public ui::Dialog {
public:
    using Dialog::Dialog;
    // Takes a language key, not finished text.
    void Init(std::string_view reasonKey);

private:
    ui::Text HintText{this, "HintText"};
    CloseButton btnClose{this};
};
