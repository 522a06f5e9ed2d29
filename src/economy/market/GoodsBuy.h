#pragma once

#include <memory>

#include "economy/market/AmountPicker.h"
#include "economy/market/GoodsItem_Pack.h"
#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

// Asks how many units of a good to buy.
class GoodsBuy : public ui::Dialog {
public:
    using Dialog::Dialog;

    // Opens, unless not even one unit can be paid for.
    void InitShow(std::shared_ptr<GoodsData> good);
    // Buys the chosen amount, without a scenario's warning.
    void ActBuy();

    ui::Button buy_Btn{this, "buy_Btn", [this] { OnClickBuyItem(); }};

private:
    double Cost() const;
    void UpdateCost();
    void Conclude(StoreResult result);
    void OnClickBuyItem();

    std::shared_ptr<GoodsData> data;

    ui::Image item_Sprite{this, "item_Sprite"};
    ui::Text item_name{this, "item_name"};
    ui::Text txPrice{this, "txPrice"};
    ui::Text hint_UI{this, "hint_UI"};
    ui::Text txCost{this, "txCost"};
    AmountPicker amount{this, "amount", [this] { UpdateCost(); }};
    CloseButton btnClose{this};
};
