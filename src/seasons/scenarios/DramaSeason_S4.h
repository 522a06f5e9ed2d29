#pragma once

#include <array>

#include "seasons/DramaSeasonBase.h"
#include "seasons/DramaTables.h"

// A good with a factor, in the news.
class DramaGameMsgTabItem_S4_Good : public ui::Panel {
public:
    DramaGameMsgTabItem_S4_Good(ui::Node* parent, std::string name, int goodID, const std::string& factor);

private:
    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txMul{this, "txMul"};
};

// Stands between the player and a good whose price has passed the border. Buying it all the same ends the run.
class DramaBuyGoodWarning_s4 : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Show();

    bool tag_resultPriceOverLimit = false;

private:
    void Buy();
    void Cancel();

    ui::Button btnBuy{this, "btnBuy", [this] { Buy(); }};
    ui::Button btnCancel{this, "btnCancel", [this] { Cancel(); }};
};

// Six goods whose prices follow a chain of disasters, and the player's own hoarding. Its panel is the year's news.
class DramaSeason_S4 : public DramaSeasonBase {
public:
    DramaSeason_S4(ui::Node* parent, std::string name) : DramaSeasonBase(parent, std::move(name), Drama_Season::S4) {}

    static constexpr double borderGoodMaxPrice = 1'000'000;
    static constexpr std::array arrInt_banHouse{1002, 1004, 1005, 1007, 1008, 1010, 1012, 1013};

    void BeforeGameInit() override;
    void AfterGameInit() override;
    void NextYear() override;

    // In place of the yearly summary.
    void ShowMsgTab();
    // The warehouse has found a hoard; the first time, this explains it.
    void NoticeHoard();

    DramaBuyGoodWarning_s4 dramaBuyGoodWarning_S4{Parent(), "priceBorder"};

private:
    using Goods = ui::List<DramaGameMsgTabItem_S4_Good>;

    void OnShown() override;
    void JumpEvent();
    void CheckMoreThanHalf();

    const DramaSeasonData_S4_Events* curEvent = nullptr;
    const DramaSeasonData_S4_Goods* stockpile = nullptr;  // of the good hoarded at the last turn
    bool tag_showHoardHint = false;
    bool tag_showViolentWeatherHint = true;

    ui::Text txEvent{this, "txEvent"};
    Goods eventEffects{this, "eventEffects"};
    ui::Node objGood{this, "objGood"};
    ui::Text txGood{&objGood, "txGood"};
    Goods hoardEffects{&objGood, "hoardEffects"};
    Goods listItem_GoodMul{this, "listItem_GoodMul"};
};
