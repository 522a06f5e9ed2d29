#pragma once

#include <vector>

#include "honours/archive/Archive_MarketBtn.h"

// The archive's page on which the player chooses the eight goods that every life's market trades.
class Archive_MarketCtrl : public ui::Panel {
public:
    static constexpr std::size_t kGoodsOnSale = 8;

    using Panel::Panel;

    void Init();
    // Puts a good on sale or takes it off, if that is allowed.
    void Toggle(int goodsID);
    // The page may be left only with a full choice; short of that, this offers to restore the stored one.
    bool IsLeaveMarketPanel();

private:
    void OnShown() override;
    void OnHidden() override;

    bool IsFull() const { return selectGoodsIndexList.size() >= kGoodsOnSale; }
    void Redraw();
    void Store() const;
    void Btn_Affirm();
    void Btn_OnClikTip(bool isYes);

    std::vector<int> selectGoodsIndexList;  // in the order chosen
    std::vector<int> goodsRepertoryList;    // all the others

    ui::List<Archive_MarketBtn> contentSell{this, "contentSell"};
    ui::List<Archive_MarketBtn> contentRepertory{this, "contentRepertory"};
    ui::Text TextAlterGoods{this, "TextAlterGoods"};
    ui::Button btnAffirm{this, "btnAffirm", [this] { Btn_Affirm(); }};

    ui::Dialog archive_Market_Hint{this, "archive_Market_Hint", ui::View{"Archive_Market_Hint"}};
    ui::Button btnRestore{&archive_Market_Hint, "btnRestore", [this] { Btn_OnClikTip(true); }};
    ui::Button btnCancel{&archive_Market_Hint, "btnCancel", [this] { Btn_OnClikTip(false); }};
};
