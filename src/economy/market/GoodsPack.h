#pragma once

#include <memory>

#include "economy/market/BuyPackRoom.h"
#include "economy/market/GoodsItem_Pack.h"
#include "economy/market/GoodsSeal.h"
#include "engine/Ui.h"

// One stack on the warehouse's shelf.
class GoodsPackItem : public ui::Panel {
public:
    GoodsPackItem(ui::Node* parent, std::string name, std::shared_ptr<GoodsItem_Pack> shown);

    const GoodsData* GetData() const;
    // Says whether the good can be sold this year, and points out a high price.
    void UpdateItemState();

private:
    void UpdateHoardMark();
    void OnClick();

    std::shared_ptr<GoodsItem_Pack> stack;

    ui::Image icon{this, "icon"};
    ui::Text item_name{this, "item_name"};
    ui::Text count_UI{this, "count_UI"};
    ui::Text perPrice_UI{this, "perPrice_UI"};
    ui::Node tipImg{this, "tipImg", ui::hidden};
    ui::Node offMarket{this, "offMarket", ui::hidden};
    ui::Node objImgHoard{this, "objImgHoard", ui::hidden};
    ui::Button btn{this, "btn", [this] { OnClick(); }};
};

// The warehouse's shelf and its count of rooms. The stacks themselves are the player's.
class GoodsPack : public ui::Panel {
public:
    using Panel::Panel;

    // Shows the player's stacks anew and values them.
    void UpdatePack();
    void UpdatePackCount();
    // After the market's prices have changed.
    void UpdatePackUI();
    void DestroyItems() { packItem_list.Clear(); }

    ui::List<GoodsPackItem> packItem_list{this, "packItem_list"};
    GoodsSeal m_SealController{this, "m_SealController"};
    BuyPackRoom m_BuyPackRoom{this, "m_BuyPackRoom"};

private:
    void OnClickBuyPackRoom();

    ui::Text showPackCount_UI{this, "showPackCount_UI"};
    ui::Gauge fullness{this, "fullness"};
    ui::Button btnBuyRoom{this, "btnBuyRoom", [this] { OnClickBuyPackRoom(); }};
};
