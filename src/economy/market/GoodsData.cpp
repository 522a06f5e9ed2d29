/*
 * Prices the goods and joins their table with the profile. A year's price begins as a random draw
 * from the table's range, after the active skills and scenarios have scaled both ends; BandOf then
 * sorts a second number into a band, whose factor multiplies the price. CalculatePriceByX works on
 * whatever price stands, so CalculateCurrentPrice belongs before it, while SetMinPrice starts
 * afresh from the table's minimum. GetUnlockList depends on the flags that Init copies into the
 * rows.
 */
#include "economy/market/GoodsData.h"

#include <algorithm>
#include <map>

#include "engine/Numbers.h"
#include "engine/Random.h"
#include "family/banquet/BanquetData.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S3.h"

namespace {

// An ID that is not listed, such as 1008, gets the sound for tea.
SoundType CueOf(int id) {
    static const std::map<int, SoundType> cues{
        {1001, SoundType::Rouge},    {1002, SoundType::Sugar}, {1003, SoundType::Paper}, {1004, SoundType::Jewelry},
        {1005, SoundType::Medicine}, {1006, SoundType::Rice},  {1007, SoundType::Horse}, {1009, SoundType::Charcoal},
        {1010, SoundType::Silk},     {1011, SoundType::Wine},  {1012, SoundType::China}};
    const auto found = cues.find(id);
    return found == cues.end() ? SoundType::Tea : found->second;
}

// Both the picture and the price factors ask here, so that the other icon and the changed price
// appear together.
bool IsFineRouge(const GoodsData& good) {
    return good.ID == GoodsId::Rouge && GameDataController::Instance().tag_goodMulPrice_1001;
}

// What scales the good's range of base prices, in order.
std::vector<double> RangeFactors(const GoodsData& good) {
    const Player& player = Player::Instance();
    const DramaCtrl& drama = *GameCtrl::instance->dramaCtrl;
    std::vector<double> factors;
    if (IsFineRouge(good)) factors.push_back(player.adjGoodMulPrice_1001);
    if (player.isFinishedBanquetSkill_4002) factors.push_back(BanquetDataDBModel::Instance().Get(4002)->awardValue);
    if (drama.tag_s3_mulGood) factors.push_back(DramaSeason_S3::mulGood);
    if (drama.tag_s4_mulGood) factors.push_back(good.mul_dramaGoodData_s4);
    return factors;
}

std::int64_t Scaled(std::int64_t price, float x) {
    return RoundToInt(static_cast<float>(price) * x);
}

}  // namespace

std::string GoodsData::GetName() const {
    return Util::ToLanguageText(name);
}

std::string GoodsData::GetPicture() const {
    return Util::ToLanguageImg(IsFineRouge(*this) ? iconDefaultName2 : iconDefaultName);
}

void GoodsData::CalculateCurrentPrice() {
    auto lowest = static_cast<float>(price_min);
    auto highest = static_cast<float>(price_max);
    // Each factor's result is rounded before the next is applied, so their order can matter: 5
    // scaled twice by 1.5 becomes 8 and then 12, where a single rounding at the end would give 11.
    for (const double factor : RangeFactors(*this)) {
        lowest = static_cast<float>(RoundToLong(lowest * factor));
        highest = static_cast<float>(RoundToLong(highest * factor));
    }
    // A range scaled down to nothing still yields a price of 1.
    currentPrice = std::max<std::int64_t>(1, RoundToLong(Random::Range(lowest, highest)));
}

void GoodsData::CalculatePriceByX(float x) {
    currentPrice = Scaled(currentPrice, x);
}

void GoodsData::SetMinPrice(float x) {
    // The current price is not read, so neither an earlier draw nor the scaling of the range has a
    // part in the result.
    currentPrice = Scaled(price_min, x);
}

GoodsPriceState GoodsData::BandOf(int draw) const {
    // Low is tested first and so wins if the two shares overlap. The high band is counted down
    // from 100: with a p_Height of 20, draws from 80 to 99 are high.
    if (draw <= p_Low) return GoodsPriceState::Low;
    return draw < 100 - p_Height ? GoodsPriceState::Normal : GoodsPriceState::High;
}

float GoodsData::FactorOf(GoodsPriceState band) const {
    if (band == GoodsPriceState::Low) return x_Low;
    return band == GoodsPriceState::High ? x_Height : x_Normal;
}

std::string GoodsPriceText(double price) {
    const bool shortened = GameCtrl::instance->dramaCtrl->tag_s3_shortGoodPrice;
    return shortened ? NumConverFunTool::UnitConverMOB(price) : Util::NumFormat3(price);
}

GoodsData GoodsDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.name = row.Text("name"),
            .price_min = row.Int("price_min"),
            .price_max = row.Int("price_max"),
            .x_Normal = row.Float("x_Normal"),
            .p_Low = row.Int("p_Low"),
            .x_Low = row.Float("x_Low"),
            .p_Height = row.Int("p_Height"),
            .x_Height = row.Float("x_Height"),
            .low_Text = row.Text("low_Text"),
            .height_Text = row.Text("height_Text"),
            .tag_default = row.Bool("tag_default"),
            .iconDefaultName = row.Text("iconDefaultName"),
            .iconDefaultName2 = row.Text("iconDefaultName2"),
            .txIntroduce = row.Text("txIntroduce"),
            .m_SoundType = CueOf(row.Int("ID"))};
}

void GoodsDataDBModel::Init() {
    std::vector<GoodsState>& states = PlayerPrfsTools::PlayData.goodsStateList.listGoodsState;
    // Only a profile with no flags at all is filled, with each good's default serving for both of
    // them. Saving at once makes later starts read the profile instead.
    if (states.empty()) {
        for (const GoodsData& good : GetList()) {
            if (good.ID != 0) states.push_back({good.ID, good.tag_default, good.tag_default});
        }
        PlayerPrfsTools::SaveUserData();
    }
    for (const GoodsState& state : states) {
        // A saved ID without a row is passed over. A row that the profile does not list keeps both
        // flags false, and so stays out of GetUnlockList.
        if (GoodsData* good = Get(state.leafID)) {
            good->tag_sell = state.tag_sell;
            good->tag_unlock = state.tag_unlock;
        }
    }
}

std::vector<GoodsData*> GoodsDataDBModel::GetUnlockList() {
    std::vector<GoodsData*> goods;
    for (GoodsData& good : GetList()) {
        // The pointers lead to the table's own rows, so a caller shares them and must not delete
        // them.
        if (good.tag_sell && good.tag_unlock) goods.push_back(&good);
    }
    return goods;
}
