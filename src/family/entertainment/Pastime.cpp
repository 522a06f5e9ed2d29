/*
 * Shows a pastime's price and later takes that same amount from the player. Offer stores it in
 * costMoney, so it must run before Pay.
 */
#include "family/entertainment/Pastime.h"

#include "engine/Random.h"
#include "foundation/player/Player.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/events/DailyEventCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S2.h"

void Pastime::Offer(double price, const char* contentKey) {
    costMoney = price;
    content_text.SetText(Util::ToLanguageText(contentKey));
    cost_text.SetText(NumConverFunTool::UnitConverMOB(price));
    txMoodNow.SetText(ToText(Player::Instance().mood));
    SetActive(true);
}

bool Pastime::Pay(SoundType refusal) {
    Player& player = Player::Instance();
    if (player.money < costMoney) {
        GameHintCtrl::instance->ShowError(Util::ToLanguageText("tx_code_NotEnoughMoney_tip"));
        SoundCtrl::Play(refusal);
        return false;
    }
    player.money -= costMoney;
    const GameCtrl& game = *GameCtrl::instance;
    // Reached only once the money is taken, so a refused payment cannot bring on a daily event.
    if (game.dramaCtrl->tag_s2_meetDailyEventOccasionally &&
        Random::Range(0.0F, 100.0F) < DramaSeason_S2::rate_meetDailyEventOccationally) {
        game.dailyEventCtrl->ActDailyEvent(false);
    }
    // The next Show prices by this count; a free bet, paid at 0, counts too.
    ++count;
    return true;
}
