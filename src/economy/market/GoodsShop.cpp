/*
 * Keeps the goods of a life in `itemMidDatas` and puts a handful of them on sale each time the
 * market is built. `UpdateShop` fills that map when a life begins, chooses the goods on offer,
 * then prices each row and gives it a band, by script for a guided player and by `RollBand` for
 * others. `DoRefeshShop` builds the market again and then updates the warehouse, whose worth
 * depends on the new prices. The goods are shared pointers, so a band set through a row is seen
 * through the map and `currentItems` too.
 */
#include "economy/market/GoodsShop.h"

#include <algorithm>
#include <array>
#include <utility>

#include "economy/market/GoodsData.h"
#include "engine/Random.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"

namespace {

using Goods = std::vector<std::shared_ptr<GoodsData>>;

constexpr std::size_t kGoodsPerLife = 8;
constexpr std::size_t kGoodsPerYear = 5;
constexpr std::array kHoardingGoods{1005, 1006, 1007, 1008, 1009, 1011};  // the market of the hoarding scenario

// While this holds, the market follows the guide's script and neither banquet awards nor
// `RollBand` are consulted.
bool IsGuided() {
    return PlayerPrfsTools::PlayData.tag_FirstTimeIn;
}

// Draws without repeats, since a drawn row leaves the candidates. The map must be empty
// beforehand, or its old entries count towards the eight. With fewer than eight unlocked goods the
// life simply has fewer.
void GetFactGoods() {
    std::vector<GoodsData*> candidates = GoodsDataDBModel::Instance().GetUnlockList();
    while (!candidates.empty() && GameDataController::itemMidDatas.size() < kGoodsPerLife) {
        GoodsData* const drawn = Random::Pick(candidates);
        // A copy, so that a life's prices and flags do not alter the database row.
        GameDataController::itemMidDatas[drawn->ID] = std::make_shared<GoodsData>(*drawn);
        std::erase(candidates, drawn);
    }
}

void GetTargetFactGoods() {
    for (const int id : kHoardingGoods) {
        const GoodsData* row = GoodsDataDBModel::Instance().Get(id);
        if (!row) continue;
        const auto good = std::make_shared<GoodsData>(*row);
        GameDataController::itemMidDatas[id] = good;
    }
}

Goods GoodsOfLife() {
    Goods goods;
    for (const auto& [id, good] : GameDataController::itemMidDatas) goods.push_back(good);
    return goods;
}

// The guide's market: rice alone in the first year, then rice and jewels ahead of three others.
Goods GuidedGoods(bool firstYear) {
    // Each partition moves its good to the front, so the last id wins: jewels go first, then rice
    // ahead of them. The partition is stable, which keeps jewels second.
    Goods goods = GoodsOfLife();
    for (const int id : {GoodsId::Jewelry, GoodsId::Rice}) {
        std::stable_partition(goods.begin(), goods.end(), [id](const auto& good) { return good->ID == id; });
    }
    if (firstYear && !goods.empty()) goods.resize(1);
    while (goods.size() > kGoodsPerYear) {
        const int count = static_cast<int>(goods.size());
        const int draw = Random::Range(1, count);
        // Spares the two leading places. With eight goods, a draw of 1 removes index 2, a draw of
        // 6 removes index 7, and a draw of 7 would pass the end and so removes index 6.
        goods.erase(goods.begin() + (draw + 1 == count ? draw - 1 : draw + 1));
    }
    return goods;
}

// The flag of the banquet award that is waiting for this good, if any.
bool* PendingBanquetAward(const GoodsData& good) {
    // Returns the flag's address so that `RollBand` can both test the award and clear it.
    Player& player = Player::Instance();
    if (good.ID == GoodsId::Jewelry && player.isFinishedBanquetSkill_1004) return &player.isFinishedBanquetSkill_1004;
    if (good.ID == GoodsId::Rouge && player.isFinishedBanquetSkill_2001) return &player.isFinishedBanquetSkill_2001;
    return nullptr;
}

Goods GetCurrentItems() {
    // The count goes up here, before the bands are set, so `SetGuidedBand` sees 1 in the first
    // guided year.
    if (IsGuided()) return GuidedGoods(GameDataController::Instance().yearNum++ == 0);
    Goods goods = GoodsOfLife();
    while (goods.size() > kGoodsPerYear) {
        // Held by value, because erasing from the vector shifts the element a reference would
        // point at. A good with an award waiting is kept and another drawn. At most two goods can
        // have one, so six or more always include one that can go.
        const std::shared_ptr<GoodsData> drawn = Random::Pick(goods);
        if (!PendingBanquetAward(*drawn)) std::erase(goods, drawn);
    }
    return goods;
}

// The guide has the player buy rice cheap and sell it dear a year later. After that its market has no bands.
void SetGuidedBand(GoodsItem_Shop& row) {
    const int yearNum = GameDataController::Instance().yearNum;
    const int id = row.GetData()->ID;
    if (yearNum > 2) {
        row.UpdateUIData();
    } else if (yearNum == 1 || id == GoodsId::Jewelry) {
        // The first year's rice is cheap. In the second year jewels are cheap while rice turns
        // dear.
        row.ResetFromMinPrice(GoodsPriceState::Low);
    } else if (id == GoodsId::Rice) {
        row.ResetFromMinPrice(GoodsPriceState::High);
    } else {
        row.ResetPrice(GoodsPriceState::Normal);
    }
}

}  // namespace

void GoodsShop::UpdateShop(bool tag_first) {
    if (tag_first) {
        GameDataController::itemMidDatas.clear();
        GameCtrl::instance->dramaCtrl->tag_s4_requireTargetGoods ? GetTargetFactGoods() : GetFactGoods();
    }
    // Covers the whole life's goods, including those left out this year, so no band from the
    // previous market lingers on a good that is not offered.
    for (const auto& good : GoodsOfLife()) {
        good->goodsPriceState = GoodsPriceState::Normal;
        good->ifNeedPackState = true;
    }

    Goods& offered = GameDataController::Instance().currentItems;
    // Must precede the rows: it replaces the list that `IsOnMarket` reads and advances the guide's
    // year.
    offered = GetCurrentItems();
    m_ShopItems.Clear();
    for (const auto& good : offered) {
        good->CalculateCurrentPrice();
        GoodsItem_Shop& row = m_ShopItems.Add(good);
        IsGuided() ? SetGuidedBand(row) : RollBand(row);
    }
}

void GoodsShop::OnShown() {
    GameCtrl::instance->ShowGoodsTip(false);
}

void GoodsShop::RollBand(GoodsItem_Shop& row) {
    const GoodsData& good = *row.GetData();
    // An award comes first and is used up here, then the one protective high price, then chance.
    // `hasProtect` is set only when a good that needs protection gets this far, so other goods do
    // not spend it.
    if (bool* const award = PendingBanquetAward(good)) {
        *award = false;
        row.ResetPrice(good.ID == GoodsId::Jewelry ? GoodsPriceState::Low : GoodsPriceState::High);
    } else if (good.needProtect && !std::exchange(hasProtect, true)) {
        row.ResetPrice(GoodsPriceState::High);
    } else {
        row.ResetPrice(good.BandOf(Random::Range(0, 100)));
    }
}

void GoodsShop::DoRefeshShop() {
    UpdateShop(false);
    const std::vector<GoodsItem_Shop*> rows = m_ShopItems.Rows();
    const auto isNormal = [](const auto* row) { return row->GetData()->goodsPriceState == GoodsPriceState::Normal; };
    // Steps in only if no row left the normal band. One row is then made cheap or dear with even
    // odds. An empty market is skipped, as there is nothing to pick from.
    if (!rows.empty() && std::ranges::all_of(rows, isNormal)) {
        GoodsItem_Shop& row = *Random::Pick(rows);
        row.ResetPrice(Random::Range(0, 100) < 50 ? GoodsPriceState::Low : GoodsPriceState::High);
    }

    Player& player = Player::Instance();
    // Stacks bought before this roll count for the scenarios again. Passing false below leaves
    // `tag_skill_s3_sealAndBuyRoom` as it was, so a refresh does not renew that reward.
    player.OnlyResetPackItemTag();
    player.UpdatePackTotalMoney(false);
    goodsPack.UpdatePackUI();
    player.tag_ShowGoodsMsgYear = true;
    GameHintCtrl::instance->ShowHintText();
    RefeshADState();
}

void GoodsShop::RefeshADState() {
    const int left = GameDataController::refeshShopTime;
    const bool offered = left > 0 && PlayerPrfsTools::PlayData.allRound != 0;
    ad_Refesh.SetActive(offered);
    txAdTime.SetText(Util::ToLanguageText("tx_code_showADTime", left, GameDataController::kShopRefreshesPerLife));
    // The flag is touched only when the offer is visible, so the entrance is saved for the first
    // time the button really appears.
    if (offered && !std::exchange(hasShowAdBtn, true)) ani.Play("ADAppearAni");
}

bool GoodsShop::IsOnMarket(const GoodsData& good) {
    const Goods& offered = GameDataController::Instance().currentItems;
    // Compares names, the same key by which `Player::FindStack` recognises a stack.
    return std::ranges::any_of(offered, [&good](const auto& other) { return other->name == good.name; });
}

void GoodsShop::OnClickADRefeshShop() {
    SoundCtrl::Play(SoundType::Click);
    ad_Refesh_Ctrl.Init();
}
