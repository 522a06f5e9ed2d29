/*
 * Draws the warehouse from the player's stacks, which the rows share and do not copy. A row writes
 * its count and average only when it is built, so a changed stack needs UpdatePack, while
 * UpdatePackUI is enough after a change of prices or bands. A click on a row passes through
 * TouchGood to the sell dialog.
 */
#include "economy/market/GoodsPack.h"

#include "economy/market/GoodsItem_Shop.h"
#include "economy/market/GoodsShop.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S4.h"

GoodsPackItem::GoodsPackItem(ui::Node* parent, std::string name, std::shared_ptr<GoodsItem_Pack> shown)
    : Panel(parent, std::move(name)), stack(std::move(shown)) {
    icon.SetSprite(stack->data->GetPicture());
    item_name.SetText(stack->data->GetName());
    count_UI.SetText(Util::ToLanguageText("tx_pack_count", stack->count));
    perPrice_UI.SetText(Util::ToLanguageText("tx_pack_averageShort", GoodsPriceText(stack->perPrice)));
    UpdateHoardMark();
    UpdateItemState();
}

void GoodsPackItem::UpdateHoardMark() {
    // Exactly half of the rooms is still allowed: with 50 rooms, a stack of 25 passes and one of
    // 26 is marked.
    const bool hoarded =
        GameCtrl::instance->dramaCtrl->tag_s4_requireTargetGoods && stack->count > Player::Instance().item_MaxCount / 2;
    objImgHoard.SetActive(hoarded);
    // Runs as a row is built, so each rebuild of the shelf reports a hoard that is still there.
    if (hoarded) GameCtrl::instance->dramaCtrl->dramaSeason_S4->NoticeHoard();
}

const GoodsData* GoodsPackItem::GetData() const {
    return stack->GetData();
}

void GoodsPackItem::UpdateItemState() {
    const GoodsData& good = *stack->data;
    const bool dear = good.ifNeedPackState && good.goodsPriceState == GoodsPriceState::High;
    tipImg.SetActive(dear);
    // The tip is only switched on here. Were a row to switch it off for its own ordinary price, it
    // would hide the tip that another row had raised.
    if (dear) GameCtrl::instance->ShowGoodsTip(true);
    offMarket.SetActive(!GoodsShop::IsOnMarket(good));
}

void GoodsPackItem::OnClick() {
    if (TouchGood(*stack->data)) GameCtrl::instance->goodsSeal->Show(stack);
}

void GoodsPack::UpdatePack() {
    Player& player = Player::Instance();
    DestroyItems();
    for (const auto& stack : player.m_Items) packItem_list.Add(stack);
    UpdatePackCount();
    player.UpdatePackTotalMoney(false);
}

void GoodsPack::UpdatePackCount() {
    const Player& player = Player::Instance();
    showPackCount_UI.SetText(Format("{0}/{1}", player.item_CurrentCount, player.item_MaxCount));
    // Both counts become doubles before the division to keep the fraction: 30 of 40 rooms gives
    // 0.75.
    fullness.SetValue(static_cast<double>(player.item_CurrentCount) / static_cast<double>(player.item_MaxCount));
}

void GoodsPack::UpdatePackUI() {
    for (GoodsPackItem* row : packItem_list.Rows()) row->UpdateItemState();
}

void GoodsPack::OnClickBuyPackRoom() {
    if (GameCtrl::instance->dramaCtrl->tag_s3_banUpgradeRoom) {
        return GameHintCtrl::instance->TellBanned();
    }
    SoundCtrl::Play(SoundType::Click);
    // The click sounds in any case, but the dialog waits for the game to start. A scenario's ban
    // has already returned before either.
    if (Global::isGameStart) m_BuyPackRoom.Show();
}
