/*
 * Sells stacks, either from the dialog at the market price or all at once for a banquet skill at a
 * multiple of what each one cost. Both ways go through Sell, so the life's records are kept alike.
 * Show has to come before the preview and the sale, as both take the price from the stack that it
 * keeps.
 */
#include "economy/market/GoodsSeal.h"

#include <algorithm>

#include "economy/market/GoodsData.h"
#include "economy/market/GoodsShop.h"
#include "engine/Numbers.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/Track.h"

namespace {

// The reputation for the first sale of each good at a profit. It was meant to come from a tuning table that the game
// never loads, so it stays 0: the first sale is still remembered, and the reputation passes through its usual checks.
constexpr int sealShopItemAddReputation = 0;

// Sells, and enters the sale in the life's records.
bool Sell(const GoodsItem_Pack& stack, std::int64_t count, double price) {
    Player& player = Player::Instance();
    const GoodsData& good = *stack.data;
    // The records follow only a sale that the player object has accepted; a refused one leaves the
    // flag, the total and the list of names as they were.
    if (!player.SealItem(good, count, price)) return false;

    if (good.ID == GoodsId::Medicine) GameDataController::Instance().tag_hasOperateGood1005 = true;
    // The margin of one unit is rounded before it is multiplied: units bought at 10.4 and sold at
    // 12 count as 2 each, so five of them add 10 to shopSeal. A gain of 0.3 rounds to 0 and is not
    // recorded as a profit.
    const double margin = Round(price - stack.perPrice);
    if (margin <= 0) return true;
    player.shopSeal += margin * static_cast<double>(count);
    if (std::ranges::count(player.listItemName, good.name) == 0) {
        player.listItemName.push_back(good.name);
        player.ChangeReputation(sealShopItemAddReputation);
    }
    return true;
}

}  // namespace

void GoodsSeal::Show(std::shared_ptr<GoodsItem_Pack> stack) {
    m_pack_Data = std::move(stack);
    const GoodsData& good = *m_pack_Data->data;
    item_Sprite.SetSprite(good.GetPicture());
    item_name.SetText(good.GetName());
    txPaid.SetText(Util::ToLanguageText("tx_pack_average", GoodsPriceText(m_pack_Data->perPrice)));
    txPrice.SetText(Util::ToLanguageText("tx_market_unitPrice", GoodsPriceText(SealPrice())));
    // The whole stack is offered first, the one case in which the preview can use the stack's full
    // cost as it stands.
    amount.Offer(m_pack_Data->count);

    const bool ifCanSeal = GoodsShop::IsOnMarket(good);
    canSeal.SetActive(ifCanSeal);
    cantSeal.SetActive(!ifCanSeal);
    SetActive(true);
}

void GoodsSeal::BanquetSkill_3001(double awardValue) {
    // The copied pointers also keep each stack alive, as Sell still reads its average after the
    // player has let go of it.
    const auto stacks = Player::Instance().m_Items;  // a copy, as each sale removes one
    // With an awardValue of 1.5, a stack that cost 20 a unit is sold at 30, whatever this year's
    // price is.
    for (const auto& stack : stacks) Sell(*stack, stack->count, stack->perPrice * awardValue);
}

double GoodsSeal::SealPrice() const {
    // Read from the shared good at each call, so the preview and the sale take the price as it
    // stands at that moment.
    return static_cast<double>(m_pack_Data->data->currentPrice);
}

void GoodsSeal::UpdatePreview() {
    const auto how = [this] {
        switch (amount.LastChange()) {
            case AmountPicker::Change::Offered:
                return SalePreview::Amount::Offered;
            case AmountPicker::Change::Typed:
                return SalePreview::Amount::Typed;
            case AmountPicker::Change::Slid:
                // Slid leaves the switch for the return below it, which gives the lambda a result
                // on every path.
                break;
        }
        return SalePreview::Amount::Slid;
    }();
    const SalePreview quote(*m_pack_Data, amount.Amount(), SealPrice(), Player::Instance().SaleBonusRate(), how);
    hint_UI.SetText(Util::ToLanguageText("tx_code_saleIncome", Util::NumFormat3(quote.profit)));
    // Breaking even counts as good; only a loss is shown as bad.
    hint_UI.SetTone(quote.profit < 0 ? ui::Tone::Bad : ui::Tone::Good);
    hintTotal_UI.SetText(Util::ToLanguageText("tx_code_saleGet", Util::NumFormat3(quote.proceeds)));
}

void GoodsSeal::OnClickSealItem() {
    // Closes whatever the outcome. An amount of zero stops before the guide is told, whereas a
    // refused sale still reaches CheckContinue.
    SetActive(false);
    if (amount.Amount() <= 0) return SoundCtrl::Play(SoundType::ClickFail);

    if (Sell(*m_pack_Data, amount.Amount(), SealPrice())) {
        SoundCtrl::Play(SoundType::Click);
        GameHintCtrl::instance->ShowHintText();
        Track::LifeEvent("sale_goods");
    } else {
        SoundCtrl::Play(SoundType::ClickFail);
    }
    GuidCtrl::instance->CheckContinue();
}
