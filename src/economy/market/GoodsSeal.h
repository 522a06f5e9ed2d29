#pragma once

#include <memory>

#include "economy/market/AmountPicker.h"
#include "economy/market/GoodsItem_Pack.h"
#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

// Asks how many units of a stack to sell, and shows what they will bring.
class GoodsSeal : public ui::Dialog {
public:
    using Dialog::Dialog;

    void Show(std::shared_ptr<GoodsItem_Pack> stack);
    // A banquet's award: every stack is sold for `awardValue` times what was paid for it.
    static void BanquetSkill_3001(double awardValue);

    ui::Node canSeal{this, "canSeal"};
    ui::Button seal_Btn{&canSeal, "seal_Btn", [this] { OnClickSealItem(); }};

private:
    double SealPrice() const;
    void UpdatePreview();
    void OnClickSealItem();

    std::shared_ptr<GoodsItem_Pack> m_pack_Data;

    ui::Image item_Sprite{this, "item_Sprite"};
    ui::Text item_name{this, "item_name"};
    ui::Text txPaid{this, "txPaid"};
    ui::Node cantSeal{this, "cantSeal"};
    ui::Text txPrice{&canSeal, "txPrice"};
    ui::Text hint_UI{&canSeal, "hint_UI"};
    ui::Text hintTotal_UI{&canSeal, "hintTotal_UI"};
    AmountPicker amount{&canSeal, "amount", [this] { UpdatePreview(); }};
    CloseButton btnClose{this};
};
