/*
 * Runs the scenario in which luck gathered in one year raises the income of the next. PlusSumLuck
 * counts the luck, NextYear turns the count into mul_lastYear and starts a new one, and
 * IncomeBonus hands that bonus to other code. The player can also buy daily events at a price that
 * doubles with each purchase.
 */
#include "seasons/scenarios/DramaSeason_S2.h"

#include "foundation/player/GameDataController.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/events/DailyEventCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/game/HudButton.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/DramaTables.h"

namespace {

constexpr int kMostLuckInAYear = 10;
constexpr double costBase = 2000;

}  // namespace

void DramaSeason_S2::BeforeGameInit() {
    DramaSeasonBase::BeforeGameInit();
    dramaCtrl->tag_s2_banBanquet = true;
    dramaCtrl->tag_s2_banPartOfDailyEvent = true;
    dramaCtrl->tag_s2_banPartOfFamily = true;
    dramaCtrl->tag_s2_mustMeetDailyEvent = true;
    dramaCtrl->tag_s2_meetDailyEventOccasionally = true;
    dramaCtrl->tag_s2_ignoreAgeMoney = true;
}

void DramaSeason_S2::AfterGameInit() {
    DramaSeasonBase::AfterGameInit();
    BanFamily();
    SetAges(0, 20);
    UpdateUI();
    // Follows the other set-up steps, so the text is written from the finished start values.
    Introduce();
}

void DramaSeason_S2::NextYear() {
    // Reads the old year's luck and resets it in one step. The table holds per cent and
    // mul_lastYear a fraction: a mul of 25 is stored as 0.25.
    mul_lastYear = GetCurExMul(std::exchange(sumCurYearLuck, 0)) / 100;
    UpdateUI();
    if (GameDataController::year == 10) Narrate("tx_code_drama_s2_ageDes_10");
}

void DramaSeason_S2::PlusSumLuck() {
    ++sumLuckAll;
    // The year's luck stops at ten, and with it the hint, while sumLuckAll goes on counting.
    if (sumCurYearLuck < kMostLuckInAYear) {
        ++sumCurYearLuck;
        GameHintCtrl::instance->ShowOtherInformEventHint(
            Util::ToLanguageText("tx_code_drama_s2_LuckInflHint", sumCurYearLuck, GetCurExMul(sumCurYearLuck)));
    }
    UpdateUI();
}

// A fraction to add, not a factor. Luck of the current year has no effect on it until NextYear has
// run.
double DramaSeason_S2::IncomeBonus() {
    return GameCtrl::instance->dramaCtrl->dramaSeason_S2->mul_lastYear;
}

double DramaSeason_S2::GetCurExMul(int luck) {
    double bonus = 0;
    for (const DramaSeasonData_S2& row : DramaSeasonData_S2DBModel::Instance().GetList()) {
        // The last row that the luck reaches wins, so the rows must ascend by sumCurLuck. Luck
        // below the first row gives 0.
        if (row.sumCurLuck <= static_cast<float>(luck)) bonus = row.mul;
    }
    return bonus;
}

double DramaSeason_S2::GetCost() const {
    // Gives 2000, 4000, 8000 and so on. The years do not reset roundCount, so the price keeps its
    // level.
    return std::ldexp(costBase, roundCount);
}

void DramaSeason_S2::BuyDailyEvent() {
    if (!Pay(GetCost())) return;
    // Raised before UpdateUI, which then shows the price of the next purchase.
    ++roundCount;
    GameCtrl::instance->dailyEventCtrl->ActDailyEvent(false);
    GameHintCtrl::instance->ShowHintText();
    UpdateUI();
}

void DramaSeason_S2::UpdateUI() {
    txSumLuckAll.SetText(ToText(sumLuckAll));
    txLastYearMul.SetText(Format("+{0}%", mul_lastYear * 100));
    txCeng.SetText(ToText(sumCurYearLuck));
    // The share of the yearly limit: 4 points of luck give 0.4. Without the cast the integer
    // division would give 0 until the limit is reached.
    sdCent.SetValue(static_cast<double>(sumCurYearLuck) / kMostLuckInAYear);
    txNextMul.SetText(
        Util::ToLanguageText("tx_code_drama_s2_LuckInfl", sumCurYearLuck, "+" + ToText(GetCurExMul(sumCurYearLuck))));
    txCost.SetText(Util::ToLanguageText("tx_code_drama_s2_cost") + NumConverFunTool::UnitConverMOB(GetCost()));
    btnSeason->button.SetText(Util::ToLanguageText("tx_code_dramaTopValue_S2", mul_lastYear * 100));
}
