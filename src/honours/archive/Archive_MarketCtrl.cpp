/*
 * Keeps the player's choice of goods in two lists, those on sale and the rest, and redraws both
 * after each change. Init fills them from the profile, Toggle moves a good between them, and Store
 * writes the choice back to the profile and the goods table. Until Store runs, a change lives in
 * the lists alone, so Init can bring back the stored choice. Storing needs a full choice and
 * happens on confirming or when the page is hidden.
 */
#include "honours/archive/Archive_MarketCtrl.h"

#include <algorithm>

#include "economy/market/GoodsData.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/hints/MainHintCtrl.h"
#include "online/analytics/Track.h"

namespace {

std::vector<GoodsState>& States() {
    return PlayerPrfsTools::PlayData.goodsStateList.listGoodsState;
}

// Null for a good that the profile does not know.
GoodsState* StateOf(int goodsID) {
    const auto found = std::find_if(States().begin(), States().end(),
                                    [&](const GoodsState& state) { return state.leafID == goodsID; });
    return found == States().end() ? nullptr : &*found;
}

bool IsUnlocked(int goodsID) {
    const GoodsState* state = StateOf(goodsID);
    return state && state->tag_unlock;
}

void Tell(const char* key) {
    MainHintCtrl::instance->Tell(Util::ToLanguageText(key));
}

}  // namespace

void Archive_MarketCtrl::Init() {
    selectGoodsIndexList.clear();
    goodsRepertoryList.clear();
    for (const GoodsData& goods : GoodsDataDBModel::Instance().GetList()) {
        const GoodsState* state = StateOf(goods.ID);
        if (goods.ID == 0 || !state) continue;
        // IsFull looks at the list as it grows: of nine unlocked goods marked for sale, the first
        // eight in table order are chosen and the ninth joins the rest.
        const bool isChosen = state->tag_unlock && state->tag_sell && !IsFull();
        (isChosen ? selectGoodsIndexList : goodsRepertoryList).push_back(goods.ID);
    }
    Redraw();
}

void Archive_MarketCtrl::Toggle(int goodsID) {
    if (!IsUnlocked(goodsID)) return Tell("tx_code_HitLockGoods");
    // erase returns how many it removed, so one step both tests for a chosen good and takes it
    // off. This comes before the IsFull check, so a good can be taken off a full list, while a
    // ninth is refused.
    if (std::erase(selectGoodsIndexList, goodsID) > 0) {
        SoundCtrl::Play(SoundType::HeirloomUnload);
        goodsRepertoryList.push_back(goodsID);
    } else {
        if (IsFull()) return Tell("tx_ui_MaxGoodsCount");
        SoundCtrl::Play(SoundType::HeirloomClick);
        std::erase(goodsRepertoryList, goodsID);
        selectGoodsIndexList.push_back(goodsID);
    }
    Redraw();
}

bool Archive_MarketCtrl::IsLeaveMarketPanel() {
    if (IsFull()) return true;
    SoundCtrl::Play(SoundType::PopTab);
    archive_Market_Hint.SetActive(true);
    return false;
}

void Archive_MarketCtrl::OnShown() {
    Track::Event("enter_goods");
    // The port unlocks a good in the table's row.
    for (const GoodsData& goods : GoodsDataDBModel::Instance().GetList()) {
        // Unlocks are only added here; a table row that is not unlocked leaves the profile's flag
        // as it is.
        if (GoodsState* state = StateOf(goods.ID); state && goods.tag_unlock) state->tag_unlock = true;
    }
    PlayerPrfsTools::SaveUserData();
    Redraw();
}

void Archive_MarketCtrl::OnHidden() {
    // A partial choice is not stored, but stays in the lists.
    if (IsFull()) Store();
}

void Archive_MarketCtrl::Redraw() {
    const auto show = [this](ui::List<Archive_MarketBtn>& list, const std::vector<int>& ids) {
        list.Resize(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            list[i].Init(*this, *GoodsDataDBModel::Instance().Get(ids[i]), IsUnlocked(ids[i]));
        }
    };
    // Unlocked goods move to the front, each group keeping its order; this has to precede the
    // drawing below.
    std::stable_partition(goodsRepertoryList.begin(), goodsRepertoryList.end(), IsUnlocked);
    show(contentSell, selectGoodsIndexList);
    show(contentRepertory, goodsRepertoryList);
    TextAlterGoods.SetText(Util::ToLanguageText(IsFull() ? "tx_code_TextAlterGoodsA" : "tx_code_TextAlterGoodsB"));
    TextAlterGoods.SetTone(IsFull() ? ui::Tone::Good : ui::Tone::Bad);
}

void Archive_MarketCtrl::Store() const {
    for (GoodsState& state : States()) {
        state.tag_sell = std::count(selectGoodsIndexList.begin(), selectGoodsIndexList.end(), state.leafID) > 0;
        // The table row gets the same flag as the profile, if the table has that good.
        if (GoodsData* goods = GoodsDataDBModel::Instance().Get(state.leafID)) goods->tag_sell = state.tag_sell;
    }
    PlayerPrfsTools::SaveUserData();
}

void Archive_MarketCtrl::Btn_Affirm() {
    if (!IsLeaveMarketPanel()) return;
    Store();
    Tell("tx_code_MaxGoodsCount");
}

void Archive_MarketCtrl::Btn_OnClikTip(bool isYes) {
    SoundCtrl::Play(SoundType::Click);
    // Yes drops the unstored changes; no just closes the prompt and leaves the partial choice as
    // it was.
    if (isYes) Init();
    archive_Market_Hint.SetActive(false);
}
