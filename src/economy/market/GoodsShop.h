#pragma once

#include "economy/market/GoodRefeshADAsk.h"
#include "economy/market/GoodsBuy.h"
#include "economy/market/GoodsItem_Shop.h"
#include "economy/market/GoodsPack.h"
#include "engine/Ui.h"

// The market page. Eight goods are drawn for a life; each year five of them are offered, above the warehouse.
class GoodsShop : public ui::Panel {
public:
    using Panel::Panel;

    // Builds this year's market; `tag_first` draws the life's goods beforehand.
    void UpdateShop(bool tag_first);
    // Rolls this year's market again, with at least one price out of the ordinary.
    void DoRefeshShop();
    void RefeshADState();
    static bool IsOnMarket(const GoodsData& good);

    ui::List<GoodsItem_Shop> m_ShopItems{this, "m_ShopItems"};
    GoodsPack goodsPack{this, "goodsPack"};
    GoodsBuy goodsBuy{this, "goodsBuy"};
    GoodRefeshADAsk ad_Refesh_Ctrl{this, "ad_Refesh_Ctrl"};

private:
    void OnShown() override;
    void RollBand(GoodsItem_Shop& row);
    void OnClickADRefeshShop();

    bool hasProtect = false;    // the life's one merciful high price has been given
    bool hasShowAdBtn = false;  // the refresh offer has made its entrance in this life

    ui::Button ad_Refesh{this, "ad_Refesh", ui::hidden, [this] { OnClickADRefeshShop(); }};
    ui::Text txAdTime{&ad_Refesh, "txAdTime"};
    ui::Animator ani{&ad_Refesh, "ani", {{"ADAppearAni", 0.4F}}};
};
