#pragma once

#include <memory>

#include "economy/market/GoodsData.h"
#include "engine/Ui.h"

// One good on this year's market: its price, its band, and the way to the buy dialog.
class GoodsItem_Shop : public ui::Panel {
public:
    GoodsItem_Shop(ui::Node* parent, std::string name, std::shared_ptr<GoodsData> good);

    const std::shared_ptr<GoodsData>& GetData() const { return data; }
    // Pushes the price into a band and, unless that is the normal one, files the news.
    void ResetPrice(GoodsPriceState band);
    // The same from the good's lowest base price, for the guide's first years.
    void ResetFromMinPrice(GoodsPriceState band);
    void UpdateUIData();

private:
    void EnterBand(GoodsPriceState band);
    void OnClick();

    std::shared_ptr<GoodsData> data;
    bool tag_triggerHeirloomSkill4006 = false;  // an heirloom has doubled the high price

    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txMoney{this, "txMoney"};
    ui::Text txBand{this, "txBand"};
    ui::Button btn{this, "btn", [this] { OnClick(); }};
};

// What touching a good does first, on the market and in the warehouse. False when the player cannot trade now.
bool TouchGood(const GoodsData& good);
