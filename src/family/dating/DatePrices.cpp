/*
 * Lights a dating button and vets its price by the same comparison with the player's money, so
 * look and answer agree while the money stands still.
 */
#include "family/dating/DatePrices.h"

#include "foundation/player/Player.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"

void ShowAffordable(ui::Button& button, double price) {
    const bool affordable = Player::Instance().money >= price;
    button.SetChecked(affordable);
    button.SetSprite(Util::ToLanguageImg(affordable ? "img_out_fereBtn_normal" : "img_out_fereBtn_disable"));
}

bool CanAfford(double price) {
    // A price equal to the money passes, and nothing is deducted here.
    if (Player::Instance().money >= price) return true;
    GameHintCtrl::instance->ShowCashNotEnough();
    GameHintCtrl::instance->ShowHintText();
    return false;
}
