#include "family/entertainment/Pastime.h"

#include "foundation/player/Player.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"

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
    // TODO(seasons): under tag_s2_meetDailyEventOccasionally, ActDailyEvent(false) on a draw below S2's rate
    ++count;
    return true;
}
