#pragma once

#include <cstdint>
#include <memory>

#include "economy/market/GoodsData.h"

// A stack of one good in the warehouse, with what was paid for it.
struct GoodsItem_Pack {
    GoodsData* GetData() const { return data.get(); }
    void UpdatePerPrice();
    // One more year in store.
    void UpDuration();

    std::shared_ptr<GoodsData> data;  // the market's own object, so its price is this year's
    std::int64_t count = 0;
    double totalMoney = 0;
    double perPrice = 0;  // the average paid
    int duration = 0;     // years since it was last bought or sold

    // Whether a sale still counts for the scenarios this year, and still earns the spending run's gift of rooms.
    bool tag_daramaSkillAct = true;
    bool tag_skill_s3_sealAndBuyRoom = true;
};

// What became of goods offered to the warehouse.
enum class StoreResult { Stored, NoRoom, TooManyKinds };

// What selling some units of a stack comes to.
struct SaleQuote {
    // `bonusRate` is the share of a profit that skills add to it.
    SaleQuote(std::int64_t count, double price, double averagePaid, double bonusRate);

    double proceeds;
    double profit;
};

// What the sell dialog foretells for some units of a stack. For the whole stack as first offered, the cost is what the
// stack cost; once the amount has been typed or slid, it is the average times the units, rounded. A loss is told as it
// is when first offered, rounded when typed and floored when slid.
struct SalePreview {
    enum class Amount { Offered, Typed, Slid };

    SalePreview(const GoodsItem_Pack& stack, std::int64_t count, double price, double bonusRate, Amount how);

    double proceeds;
    double profit;
};
