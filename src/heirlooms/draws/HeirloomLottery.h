#pragma once

#include "foundation/widgets/CloseButton.h"
#include "heirlooms/draws/HeirloomGetItemAni.h"

// The page of draws: a silver box for talent points or a video, a gold box for diamonds. Prices rise through the day.
class HeirloomLottery : public ui::Panel {
public:
    using Panel::Panel;

    static double GetSilverCost();
    static double GetGoldCost();
    static double GetTenCost();

    // Also lights the menu's red point for the day's free draw.
    void UpdateUI();
    // The video's reward.
    void RollHeirloomADBoxReward();

    bool tag_guided = false;  // the guide's draw is always of the grade R
    ui::Button btnSilverBox{this, "btnSilverBox", [this] { ActSilverBox(); }};
    HeirloomGetItemAni heirloomGetItemAni{this, "boxOpening"};

private:
    void OnShown() override { UpdateUI(); }
    void OnUpdate() override;

    void ActSilverBox();
    void ActGoldBox();
    void BtnTenLottery();
    void ActADBox();
    void ShowHeirloomBoxRate(const char* key);
    // Adds what was drawn to the collection, saves, and opens the box.
    void Grant(const std::vector<int>& ids, HeirloomBox box);

    ui::Text txSilverCost{this, "txSilverCost"};
    ui::Text txFreeTime{this, "txFreeTime"};
    ui::Node objRedPointFreeBox{this, "objRedPointFreeBox"};
    ui::Button btnAd{this, "btnAd", [this] { ActADBox(); }};
    ui::Text txADSurplus{this, "txADSurplus"};
    ui::Button btnSilverRate{this, "btnSilverRate", [this] { ShowHeirloomBoxRate("tx_code_heirloomSilverBoxRate"); }};

    ui::Button btnGoldBox{this, "btnGoldBox", [this] { ActGoldBox(); }};
    ui::Text txGoldCost{this, "txGoldCost"};
    ui::Button btnTen{this, "btnTen", [this] { BtnTenLottery(); }};
    ui::Text txTenCost{this, "txTenCost"};
    ui::Button btnGoldRate{this, "btnGoldRate", [this] { ShowHeirloomBoxRate("tx_code_heirloomGoldBoxRate"); }};

    ui::Dialog objHeirloomRate{this, "objHeirloomRate", ui::View{"HeirloomOdds"}};
    ui::Text txHeirloomRate{&objHeirloomRate, "txHeirloomRate"};
    CloseButton btnCloseRate{&objHeirloomRate};
};
