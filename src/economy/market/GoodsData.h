#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/sound/SoundType.h"
#include "foundation/tables/AbstractDBModel.h"

// The goods that rules single out.
namespace GoodsId {
inline constexpr int Rouge = 1001;
inline constexpr int Paper = 1003;
inline constexpr int Jewelry = 1004;
inline constexpr int Medicine = 1005;
inline constexpr int Rice = 1006;
}  // namespace GoodsId

// The band into which a year's price falls.
enum class GoodsPriceState { None, Low, Normal, High };

// A good: a row of the goods table, or a life's copy of it, which also carries this year's price.
struct GoodsData : AbstractEntity {
    std::string GetName() const;
    std::string GetPicture() const;

    // Draws the year's base price from the table's range, as skills and scenarios have scaled it.
    void CalculateCurrentPrice();
    // The price becomes x times itself, or x times the lowest base price.
    void CalculatePriceByX(float x);
    void SetMinPrice(float x);

    // The band of a draw from 0 to 99, and a band's price factor.
    GoodsPriceState BandOf(int draw) const;
    float FactorOf(GoodsPriceState band) const;

    std::string name;  // a text key, by which stacks are matched as well
    int price_min = 0;
    int price_max = 0;
    float x_Normal = 1;
    int p_Low = 0;
    float x_Low = 1;
    int p_Height = 0;
    float x_Height = 1;
    std::string low_Text;
    std::string height_Text;
    bool tag_default = false;
    std::string iconDefaultName;
    std::string iconDefaultName2;
    std::string txIntroduce;
    SoundType m_SoundType = SoundType::None;

    bool tag_sell = false;  // chosen in the archive
    bool tag_unlock = false;

    std::int64_t currentPrice = 0;  // kept while the good is off the market
    GoodsPriceState goodsPriceState = GoodsPriceState::Normal;
    bool ifNeedPackState = true;  // not traded yet this year, so its stack may point out a high price
    bool needProtect = false;     // bought by a struggling player, who is owed one high price
    double mul_dramaGoodData_s4 = 1;
};

// A unit price as the market and the warehouse write it.
std::string GoodsPriceText(double price);

// Loads the goods table and joins it with the profile's flags.
class GoodsDataDBModel : public AbstractDBModel<GoodsDataDBModel, GoodsData> {
public:
    static constexpr auto FileName = "Goods/GoodsData.data";
    static GoodsData MakeEntity(const GameDataTableParser& row);

    // Copies the profile's flags into the rows; a profile without any is given the table's defaults.
    void Init();
    // The rows that are both unlocked and chosen for sale.
    std::vector<GoodsData*> GetUnlockList();
};
