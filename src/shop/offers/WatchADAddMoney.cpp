/*
 * Offers the benefactor's money for a video or for diamonds, and pays it. The two ways meet in
 * Pay, which spends one of the life's uses, but they take their sum differently: diamonds buy the
 * sum on display, while a video's reward is worked out when it is granted. The count of uses lives
 * in GameDataController and also picks the terms.
 */
#include "shop/offers/WatchADAddMoney.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "shop/CurrentScene.h"
#include "shop/ads/ADManager.h"

namespace {

// {0} is the sum in ten thousands to a tenth, {1} the fixed part as a plain number, {2} the share in percent.
std::string Describe(const char* key, const MoneyOffer& terms, double sum) {
    // A sum of 90,000 reads as 9.0, and a share of 0.06 as 6.
    return Util::ToLanguageText(key, ToText(sum / 1000 / 10, "F1"), ToText(terms.base), terms.share * 100);
}

}  // namespace

void WatchADAddMoney::ShowMsg() {
    if (RefuseIfUsedUp()) return;
    SoundCtrl::Play(SoundType::Click);
    UpdateData();
    SetActive(true);
}

void WatchADAddMoney::WatchMovicADReward() {
    Player& player = Player::Instance();
    // With 3 uses left the terms are 60,000 and 6 percent, so a player who owns 500,000 gets
    // 90,000. The members offer and addAllMoney are not read here, as wealth may have changed
    // since they were shown.
    const MoneyOffer terms = MoneyOffer::ForUsesLeft(GameDataController::surplusAddMoney);
    Pay(terms, terms.base + Round(terms.Extra(player.GetTotalMoney())));
    player.RecordByTotalMoney();
}

void WatchADAddMoney::UpdateData() {
    offer = MoneyOffer::ForUsesLeft(GameDataController::surplusAddMoney);
    addAllMoney = offer.Sum(Player::Instance().GetTotalMoney());
    txAddMoney.SetText(Describe("tx_code_addMoney", offer, addAllMoney));
    txAddMoneyCostDia.SetText(ToText(offer.costDiamond));
    UpdateUI_Count();
}

void WatchADAddMoney::UpdateUI_Count() {
    txContent_Count.SetText(
        Format("({0}/{1})", GameDataController::surplusAddMoney, GameDataController::kMoneyGrantsPerLife));
}

void WatchADAddMoney::WatchAdAddMoney() {
    if (RefuseIfUsedUp()) return;
    SoundCtrl::Play(SoundType::Click);
    // Leaves this popup with the ad manager before the video is asked for.
    ADManager::Instance().objCache = this;
    Hide();
    ADManager::Instance().WatchAdAddMoney_Game();
}

void WatchADAddMoney::CostDiamondAddMoney() {
    if (RefuseIfUsedUp()) return;
    double& diamond = PlayerPrfsTools::PlayData.diamond;
    // A balance equal to the price is enough. The price is that of the offer on display.
    if (diamond < offer.costDiamond) return shop::Refuse("tx_code_heirloomNotEnoughDiamond");
    diamond -= offer.costDiamond;
    PlayerPrfsTools::SaveUserData();
    Pay(offer, addAllMoney);
}

bool WatchADAddMoney::RefuseIfUsedUp() {
    if (GameDataController::surplusAddMoney > 0) return false;
    Hide();
    shop::Refuse("tx_code_watchcinamaOverTip");
    return true;
}

void WatchADAddMoney::Pay(const MoneyOffer& terms, double sum) {
    Player::Instance().money += sum;
    // The use is taken off before the counter is redrawn, and the count never drops below 0.
    GameDataController::surplusAddMoney = std::max(GameDataController::surplusAddMoney - 1, 0);
    UpdateUI_Count();
    // Whatever it shows was for the use just spent.
    Hide();
    shop::ShowHint(Describe("tx_code_addMoneyResult", terms, sum), SoundType::PopTab);
}
