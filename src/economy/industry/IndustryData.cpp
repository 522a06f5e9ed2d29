/*
 * Keeps the books of a business: its value, its level and the balance carried between years.
 * Upgrades and downgrades move the value by the price of a step, GetIncome rolls a return on that
 * value, and losses gather in cur_Incom until earnings, a top-up or a downgrade cover them. Sums
 * to pay out are only returned, so the caller has to credit them.
 */
#include "economy/industry/IndustryData.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"

namespace {

// The kinds that a spouse's skill favours.
constexpr int kAcademy = 1003;
constexpr int kPawnshop = 1008;

// An eased life never rolls in this lowest share of a kind's returns.
constexpr double kWarmLifeSparedShare = 0.15;

}  // namespace

void IndustryData::Init() {
    cur_BuildTime = buildTime;
    // Expects a fresh copy with level and value at 0, so that this buys the step from level 0. It
    // also counts as an upgrade, which is why cur_Upleve_Round is cleared after it.
    UpLevel();
    cur_Incom = 0;
    cur_Upleve_Round = 0;
}

void IndustryData::NextYear() {
    if (cur_BuildTime > 0) --cur_BuildTime;
    cur_Upleve_Round = 0;
}

double IndustryData::StepCost(int fromLevel) const {
    if (fromLevel >= kHighestPricedLevel) return 0;
    const UpCount& step = UpCountDBModel::Instance().GetList().at(static_cast<std::size_t>(fromLevel));
    // A step of 3 at a price of 2.5 costs 7, the fraction being dropped.
    return std::floor(static_cast<float>(step.upCount) * price);
}

double IndustryData::GetUpCost() const {
    return StepCost(cur_level);
}

void IndustryData::UpLevel() {
    // Added before the level rises, since GetUpCost prices the step from the present level.
    cur_Value += GetUpCost();
    ++cur_level;
    ++cur_Upleve_Round;
}

double IndustryData::GetDownValue() const {
    return cur_level < 2 ? 0 : StepCost(cur_level - 1);
}

double IndustryData::GetDownEarn() const {
    return cur_level < 2 ? 0 : std::max(0.0, GetDownValue() + cur_Incom);
}

// With a step of 500 and a deficit of 200, the value falls by 500 and the deficit goes to 0.
// GetDownEarn gives the 300 left over, and must be read beforehand, while level and deficit are
// still the old ones.
void IndustryData::DownLevel() {
    const double released = GetDownValue();
    cur_Value -= released;
    SupIndustry(released);
    --cur_level;
}

int IndustryData::MaxUpsPerYear() const {
    return levelMax_Round + Global::industryYearUp_ext;
}

float IndustryData::RollReturn() const {
    float rate = Random::Range(income_min, income_max);
    if (GameDataController::tag_warm) {
        // For returns from -0.2 to 0.6 the floor is -0.08. Rolling again keeps the results spread
        // over what remains, where clamping would heap them on the floor. The bonuses come on top
        // afterwards.
        const auto least = static_cast<float>(income_min + kWarmLifeSparedShare * (income_max - income_min));
        while (rate < least) rate = Random::Range(income_min, income_max);
    }
    const Player& player = Player::Instance();
    rate += static_cast<float>(player.industryIncomeMul_talent);
    if (ID == kPawnshop) rate += static_cast<float>(player.industry1008IncomeMul);
    if (ID == kAcademy) rate += static_cast<float>(player.industry1003IncomeMul);
    return rate;
}

double IndustryData::GetIncome(bool ifNeddProtect) {
    const bool firstTurn = GameDataController::year == Player::initAge + 1;
    // The first turn takes the best return as it is, without a roll or bonuses.
    last_Incom = std::floor(cur_Value * (firstTurn ? income_max : RollReturn()));
    const double total = last_Incom + cur_Incom;
    if (total > 0) {
        cur_Incom = 0;
        return total;
    }
    // A value of 1000 with a stop_K of 0.5 closes when the balance falls below -500. A protected
    // business then swaps its loss for a roll of at least 0; the new result is carried, not paid,
    // even if it lifts the balance above zero.
    if (ifNeddProtect && CheckWillClose(total)) last_Incom = std::floor(cur_Value * Random::Range(0.0f, income_max));
    cur_Incom += last_Incom;
    return 0;
}

void IndustryData::SupIndustry(double supMoney) {
    // Capped at 0, so a top-up of 100 against a deficit of 30 clears it and leaves no credit.
    cur_Incom = std::min(0.0, cur_Incom + supMoney);
}

double IndustryData::GetRealVale() const {
    return std::floor(cur_Value + cur_Incom);
}

IndustryData IndustryDataDBModel::MakeEntity(const GameDataTableParser& row) {
    // Only the table's columns are filled in; the running figures keep their zeros, which Init
    // builds on.
    return {.name = row.Text("name"),
            .industryType = row.Enum<ChildPropertyType>("strIndustryType"),
            .buildTime = row.Int("buildTime"),
            .price = row.Float("price"),
            .income_min = row.Float("income_min"),
            .income_max = row.Float("income_max"),
            .stop_K = row.Float("stop_K"),
            .sale_K = row.Float("sale_K"),
            .levelMax_Round = row.Int("levelMax_Round"),
            .level_Max = row.Int("level_Max"),
            .iconPath = row.Text("iconPath"),
            .build_iconPath = row.Text("build_iconPath"),
            .open_iconPath = row.Text("open_iconPath"),
            .tag_show = row.Bool("tag_show"),
            .des_content = row.Text("des_content"),
            .tip = row.Text("tip")};
}
