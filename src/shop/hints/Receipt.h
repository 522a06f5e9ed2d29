#pragma once

#include "shop/SceneDialog.h"
#include "shop/store/StoreType.h"

// Base of the popups that show an amount of diamonds, talent points or tickets just received.
class Receipt : public ui::Dialog {
public:
    Receipt(ui::Node* parent, std::string name) : Dialog(parent, std::move(name), ui::View{"Receipt"}) {}

protected:
    // A type that is no currency keeps the last picture.
    void ShowAmount(const std::string& value, StoreType storeType);
    virtual void OnClosed() = 0;

private:
    void Close();

    ui::Image imgIcon{this, "imgIcon"};
    ui::Text textValue{this, "textValue"};
    ui::Button btnOK{this, "btnOK", [this] { Close(); }};
};

// Shows at once what the shop has handed over. After the first diamond pack it leads to the gift.
class PurchaseAward : public SceneDialog<PurchaseAward, Receipt> {
public:
    using SceneDialog::SceneDialog;
    void ShowPurchaseAward(const std::string& value, StoreType storeType) { ShowAmount(value, storeType); }

private:
    void OnClosed() override;
};

// Takes its turn among the scene's popups, and runs their queue when it closes.
class GetDiamondHint : public SceneDialog<GetDiamondHint, Receipt> {
public:
    using SceneDialog::SceneDialog;
    void Show(double diamondCount);
    // The menu's queue carries amounts as texts, and talent points too.
    using Receipt::ShowAmount;

private:
    void OnClosed() override;
};
