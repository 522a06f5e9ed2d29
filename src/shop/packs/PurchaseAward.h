#pragma once

#include "shop/SceneDialog.h"
#include "shop/store/StoreType.h"

// Shows what was just received: an amount of diamonds, talent points or tickets.
class PurchaseAward : public SceneDialog<PurchaseAward> {
public:
    using SceneDialog::SceneDialog;

    void ShowPurchaseAward(const std::string& value, StoreType storeType);

private:
    void Close();

    ui::Image imgIcon{this, "imgIcon"};
    ui::Text textValue{this, "textValue"};
    ui::Button btnOK{this, "btnOK", [this] { Close(); }};
};
