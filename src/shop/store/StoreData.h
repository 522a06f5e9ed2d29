#pragma once

#include <string>

#include "foundation/tables/AbstractDBModel.h"
#include "shop/store/StoreType.h"

// One thing on sale in the shop.
struct StoreData : AbstractEntity {
    std::string storeType;  // the name of `type`, or "Fere" for a spouse
    StoreType type = StoreType::None;
    double cost = 0;  // in diamonds
    double getValue = 0;
    double exGetValue = 0;  // a talent offer's bonus; what a pack adds the first time
    std::string corner;     // the key of its name
    std::string icon;
    int fereID = 0;
    int index = 0;  // a pack's slot; a ticket offer's ribbon
    std::string explain;
};

class StoreDataDBModel : public AbstractDBModel<StoreDataDBModel, StoreData> {
public:
    static constexpr auto FileName = "Store/StoreData.data";
    static StoreData MakeEntity(const GameDataTableParser& row);

    // Files the rows under the shop's pages, by their ids.
    void Init();
};
