#pragma once

#include <memory>
#include <vector>

#include "heirlooms/collection/HeirloomCard.h"
#include "heirlooms/collection/HeirloomData.h"

class TenLotteryResultItem : public HeirloomCard {
public:
    using HeirloomCard::HeirloomCard;
    std::string ViewName() const override { return "HeirloomTile"; }
};

// Opens the box of a draw. The ten of a ten-draw open one after another, unless skipped, and are then shown together:
// each counts as a draw of the day's mission as it opens, or as a skip passes over it.
class HeirloomGetItemAni : public ui::Dialog {
public:
    using Dialog::Dialog;
    using Heirlooms = std::vector<std::shared_ptr<HeirloomEntity>>;

    void ShowAni(Heirlooms drawn, HeirloomBox box);

    Event<> closed;  // a single draw was taken
    ui::Button btnClose{this, "btnClose", [this] { Close(); }};

private:
    static constexpr float kOpenSeconds = 1.5f;
    static constexpr float kLidOpensAt = 0.6f;

    bool IsTenDraw() const { return heirlooms.size() > 1; }
    void OpenNext();
    void ChangeBoxImage();
    void Callback_OverAni();
    void ShowTenLotterResult();
    void Close();

    Heirlooms heirlooms;
    std::size_t opened = 0;
    std::string boxKey;

    ui::Image box{this, "box"};
    HeirloomCard card{this, "card"};
    ui::Animator ani{this,
                     "ani",
                     {{"HeirloomAni_OpenBox",
                       kOpenSeconds,
                       {{kLidOpensAt, [this] { ChangeBoxImage(); }}, {kOpenSeconds, [this] { Callback_OverAni(); }}}}}};
    ui::Button btnSkip{this, "btnSkip", [this] { ShowTenLotterResult(); }};

    ui::Dialog go_TenLotteryResult{Parent(), "tenResult", ui::View{"TenLotteryResult"}};
    // Nine in a grid, and the tenth, which may be the promised SSR, on its own.
    ui::List<TenLotteryResultItem> results{&go_TenLotteryResult, "results"};
    ui::List<TenLotteryResultItem> tenth{&go_TenLotteryResult, "tenth"};
    ui::Button btnTake{&go_TenLotteryResult, "btnOK", [this] { go_TenLotteryResult.SetActive(false); }};
};
