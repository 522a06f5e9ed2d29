/*
 * Shows one good on the market and keeps the panel in step with its price. Both ways of setting
 * the price apply the band's factor and then meet in EnterBand, which records the band, may double
 * a high price, files the news and redraws. The panel shares the good with the buy dialog, which a
 * click opens once TouchGood agrees.
 */
#include "economy/market/GoodsItem_Shop.h"

#include "economy/market/GoodsBuy.h"
#include "foundation/player/Global.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/skills/HeirloomSkill.h"
#include "life/game/GameCtrl.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/GameHintCtrl.h"

GoodsItem_Shop::GoodsItem_Shop(ui::Node* parent, std::string name, std::shared_ptr<GoodsData> good)
    : Panel(parent, std::move(name)), data(std::move(good)) {
    icon.SetSprite(data->GetPicture());
    txName.SetText(data->GetName());
}

void GoodsItem_Shop::ResetPrice(GoodsPriceState band) {
    // Multiplies the price that stands, so a second call compounds: with a factor of 2, a price of
    // 100 becomes 200 and then 400.
    data->CalculatePriceByX(data->FactorOf(band));
    EnterBand(band);
}

void GoodsItem_Shop::ResetFromMinPrice(GoodsPriceState band) {
    data->SetMinPrice(data->FactorOf(band));
    EnterBand(band);
}

void GoodsItem_Shop::EnterBand(GoodsPriceState band) {
    const bool high = band == GoodsPriceState::High;
    data->goodsPriceState = band;
    tag_triggerHeirloomSkill4006 = false;
    // The band is tested first, so the heirloom is asked only when the price is high.
    tag_triggerHeirloomSkill4006 =
        band == GoodsPriceState::High && HeirloomSkill::ActEquipImdSkill(HeirloomSkill::kDoublePrice);
    // A base price of 100 with a high factor of 3 arrives as 300 and leaves as 600. This must come
    // before UpdateUIData, or the panel would write the price without the doubling.
    if (tag_triggerHeirloomSkill4006) data->currentPrice *= 2;
    if (band != GoodsPriceState::Normal) {
        GameHintCtrl::instance->ShowItemEventHint(Util::ToLanguageText(high ? data->height_Text : data->low_Text));
    }
    UpdateUIData();
}

void GoodsItem_Shop::UpdateUIData() {
    txMoney.SetText(Util::ToLanguageText("tx_market_price", GoodsPriceText(static_cast<double>(data->currentPrice))));
    const auto showBand = [this](const char* key, ui::Tone tone) {
        txBand.SetText(Util::ToLanguageText(key));
        txBand.SetTone(tone);
    };
    // Only a price out of the ordinary wears a badge.
    txBand.SetActive(data->goodsPriceState == GoodsPriceState::High || data->goodsPriceState == GoodsPriceState::Low);
    if (data->goodsPriceState == GoodsPriceState::High) {
        showBand(tag_triggerHeirloomSkill4006 ? "tx_market_doubled" : "tx_market_high", ui::Tone::Bad);
    } else if (data->goodsPriceState == GoodsPriceState::Low) {
        showBand("tx_market_low", ui::Tone::Good);
    }
}

void GoodsItem_Shop::OnClick() {
    if (!TouchGood(*data)) return;
    GameCtrl::instance->goodsBuy->InitShow(data);
}

bool TouchGood(const GoodsData& good) {
    // Before the game starts, a touch gives only the failure sound. After that the guide moves on
    // and the good's own sound plays even if a breakdown then refuses the trade.
    if (!Global::isGameStart) {
        SoundCtrl::Play(SoundType::ClickFail);
        return false;
    }
    GuidCtrl::instance->CheckContinue();
    SoundCtrl::Play(good.m_SoundType);
    return !GameHintCtrl::instance->RefuseInBreakdown();
}
