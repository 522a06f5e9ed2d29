#pragma once

#include "seasons/DramaSeasonBase.h"

// A childhood in which every daily event brings luck, and a year's luck raises the next year's incomes.
class DramaSeason_S2 : public DramaSeasonBase {
public:
    DramaSeason_S2(ui::Node* parent, std::string name) : DramaSeasonBase(parent, std::move(name), Drama_Season::S2) {}

    // The chance of a daily event after a pastime, in per cent.
    static constexpr float rate_meetDailyEventOccationally = 40;

    void BeforeGameInit() override;
    void AfterGameInit() override;
    void NextYear() override;
    double GetEndValue() const override { return sumLuckAll; }

    // A daily event was answered.
    void PlusSumLuck();
    // The share by which this year's incomes rise; 0 in any other kind of life.
    static double IncomeBonus();

private:
    // In per cent.
    static double GetCurExMul(int luck);
    double GetCost() const;
    void BuyDailyEvent();
    void UpdateUI();

    int sumLuckAll = 0;
    int sumCurYearLuck = 0;
    double mul_lastYear = 0;
    int roundCount = 0;  // events bought

    ui::Text txSumLuckAll{this, "txSumLuckAll"};
    ui::Text txLastYearMul{this, "txLastYearMul"};
    ui::Text txCeng{this, "txCeng"};
    ui::Gauge sdCent{this, "sdCent"};
    ui::Text txNextMul{this, "txNextMul"};
    ui::Text txCost{this, "txCost"};
    ui::Button btnBuy{this, "btnBuy", [this] { BuyDailyEvent(); }};
};
