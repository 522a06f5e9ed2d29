/*
 * Offers a gift of money at certain ages and pays it once it is earned. CheckAppear decides
 * whether the offer opens, ShowMsg fixes the sum and sets out the buttons, and RewardWithoutAD
 * pays that stored sum. Because of this the amount paid matches the amount shown, even if the
 * player's wealth changes in between.
 */
#include "shop/offers/WatchADAddMoneyNew.h"

#include <algorithm>
#include <array>

#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "shop/CurrentScene.h"
#include "shop/ads/ADManager.h"
#include "shop/offers/MoneyOffer.h"

namespace {

constexpr int kComingOfAge = 20;
// ShowMsg builds a text key from the age, such as tx_code_addMoneyNew30, so an age added here
// needs a text of its own.
constexpr std::array kAges{kComingOfAge, 30, 40, 50};

}  // namespace

bool WatchADAddMoneyNew::CheckAppear() {
    if (tag_hasTrig) return false;
    // Leaves before the flag is set, so a scenario that ignores the gift does not use up the
    // year's question.
    if (GameCtrl::instance->dramaCtrl->IgnoresAgeMoney()) return false;
    // Set ahead of the age and game-start tests, so a refusal by either also stands until the flag
    // is cleared.
    tag_hasTrig = true;
    if (std::find(kAges.begin(), kAges.end(), GameDataController::year) == kAges.end()) return false;
    if (!Global::isGameStart) return false;
    ShowMsg();
    return true;
}

void WatchADAddMoneyNew::RewardWithoutAD() {
    SoundCtrl::Play(SoundType::MoneyRain3);
    Player::Instance().money += addAllMoney;
    Hide();
    shop::ShowHint(Util::ToLanguageText("tx_code_getAddMoneyNew", NumConverFunTool::UnitConverMOB(addAllMoney)),
                   SoundType::PopTab);
    GameCtrl::instance->moneyRain.Play(MoneyRain::Size::Heavy);
}

void WatchADAddMoneyNew::ShowMsg() {
    SoundCtrl::Play(SoundType::PopTab);
    const int age = GameDataController::year;
    // A player who owns 500,000 is offered 100,000 + 6 percent = 130,000; one in debt is offered
    // the plain 100,000.
    addAllMoney = MoneyOffer::ForAge().Sum(Player::Instance().GetTotalMoney());
    txAddMoney.SetText(
        Util::ToLanguageText("tx_code_addMoneyNew" + ToText(age), age, NumConverFunTool::UnitConverMOB(addAllMoney)));
    icon.SetSprite(Util::ToLanguageImg(age == kComingOfAge ? "shop_age_grow_up" : "shop_age_adult"));

    // In the first life the gift is also free; the video stays on offer beside it.
    const bool free = Global::tag_firstRound;
    objBtnNoAD.SetActive(free);
    objBtn_FreeTicket.SetActive(!free);
    m_StoreAndTicket.SetActive(!free);
    SetActive(true);
}

void WatchADAddMoneyNew::WatchAdAddMoney() {
    SoundCtrl::Play(SoundType::Click);
    ADManager::Instance().objCache = this;
    Hide();
    ADManager::Instance().WatchAdAddMoney_Game_New();
}

void WatchADAddMoneyNew::GetADRewardFreeTicket() {
    // The payment is handed over as a callback, so it is up to SpendTicket when it runs.
    m_StoreAndTicket.SpendTicket([this] { RewardWithoutAD(); });
}

void WatchADAddMoneyNew::Decline() {
    SoundCtrl::Play(SoundType::Close);
    Hide();
    GameHintCtrl::instance->ShowHintText();
}
