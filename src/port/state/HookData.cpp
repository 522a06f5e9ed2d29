/*
 * Applies the port's rules to the save record: income fills the purse and raises the level, and
 * money buys ship upgrades. Prices and effects come from the level tables through RowAt, while the
 * speed follows a formula. HookCtrl adds the storing, the reports and the payment in talent
 * points.
 */
#include "port/state/HookData.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "online/analytics/Track.h"
#include "port/state/HookTables.h"

namespace {

constexpr float kSpeedCaPerLevel = 0.75F;
constexpr float kBaseSpeed = 100;
constexpr float kSpeedCaPerDoubling = 40;  // so that the ships stay easy to follow while their income soars

// Pairs an upgrade's level field with its price table, so that the three upgrades share the same
// code.
struct Ladder {
    int HookSaveData::*level;
    const std::vector<HookShipLevel>& rows;
};

Ladder LadderOf(ShipUpgrade upgrade) {
    if (upgrade == ShipUpgrade::Count)
        return {&HookSaveData::ship_countLv, HookCountLevelDBModel::Instance().GetList()};
    if (upgrade == ShipUpgrade::Load) return {&HookSaveData::ship_loadLv, HookLoadLevelDBModel::Instance().GetList()};
    return {&HookSaveData::ship_speedLv, HookSpeedLevelDBModel::Instance().GetList()};
}

template <class Row>
const Row& RowAt(const std::vector<Row>& rows, int level) {
    // Levels count from 1. Levels outside the table use its nearest end: with 12 rows, level 15
    // reads index 11 and level 0 reads index 0. The table must not be empty.
    return rows.at(std::clamp<int>(level, 1, std::ssize(rows)) - 1);
}

const HookPortLevel& PortRow(int level) {
    return RowAt(HookPortLevelDBModel::Instance().GetList(), level);
}

}  // namespace

void HookData::AddIncome(double income) {
    save.hook_money += income;
    // UpdateLv takes the price of each level out of hook_totalMoney, so that field holds the
    // progress within the current level.
    save.hook_totalMoney += income;
    save.hook_LvMoney += income;
    const int oldLevel = save.hook_Lv;
    UpdateLv();
    if (save.hook_Lv > oldLevel) Track::Event("ship_levelup", {{"new_level", save.hook_Lv}});
}

void HookData::UpdateLv() {
    // One income can raise several levels: 400 against costs of 100 and 250 gives two and leaves
    // 50. An amount equal to the cost is not enough. Without `cost > 0` the -1 of the last level
    // would keep the loop going.
    for (double cost = GetUpLvCost(); cost > 0 && save.hook_totalMoney > cost; cost = GetUpLvCost()) {
        save.hook_totalMoney -= cost;
        ++save.hook_Lv;
    }
}

double HookData::GetUpLvCost() const {
    const HookLevel* row = HookLevelDBModel::Instance().Get(save.hook_Lv);
    return row ? row->lvMoney : kNoFurtherLevel;
}

void HookData::ResetEarnings() {
    // Fields not named here, the boost among them, return to their defaults; whatever must survive
    // has to be listed.
    save = {.port_Lv = save.port_Lv, .save_PortList = save.save_PortList, .incomeTime = save.incomeTime};
}

int HookData::GetLevel(ShipUpgrade upgrade) const {
    return save.*LadderOf(upgrade).level;
}

double HookData::GetUpCost(ShipUpgrade upgrade) const {
    const auto& rows = LadderOf(upgrade).rows;
    const int level = GetLevel(upgrade);
    // A row holds the price of leaving its level, so the last row's price is never asked.
    return level < std::ssize(rows) ? RowAt(rows, level).costMoney : kNoFurtherLevel;
}

bool HookData::CanUp(ShipUpgrade upgrade) const {
    const double cost = GetUpCost(upgrade);
    // Without the first test, -1 would count as a price that any purse can pay.
    return cost > 0 && save.hook_money >= cost;
}

void HookData::DoUp(ShipUpgrade upgrade) {
    if (!CanUp(upgrade)) return;
    // Paid before the level rises, or the next level's price would be taken.
    save.hook_money -= GetUpCost(upgrade);
    ++(save.*LadderOf(upgrade).level);
}

bool HookData::IsTopPortLevel() const {
    return save.port_Lv >= std::ssize(HookPortLevelDBModel::Instance().GetList());
}

double HookData::GetUpPortLv() const {
    return PortRow(save.port_Lv).costPoint;
}

int HookData::GetExtraPortCount() const {
    return PortRow(save.port_Lv).awardPortCount;
}

double HookData::GetExtraAdd() const {
    // The table counts from 100: 120 gives 20 percent, which IncomeFactor turns into 1.2.
    // Fractions are dropped.
    return TruncateToInt(PortRow(save.port_Lv).extraAdd - 100);
}

float HookData::GetShipLoad() const {
    return RowAt(HookLoadLevelDBModel::Instance().GetList(), save.ship_loadLv).loadValue;
}

float HookData::GetShipSpeedCa() const {
    return static_cast<float>(save.ship_speedLv - 1) * kSpeedCaPerLevel + 1;
}

int HookData::GetShipSpeed() const {
    // At speed level 9 the income factor is 8 * 0.75 + 1 = 7, but the ships sail at (6 / 40 + 1) *
    // 100 = 115, against 100 at level 1.
    return RoundToInt(((GetShipSpeedCa() - 1) / kSpeedCaPerDoubling + 1) * kBaseSpeed);
}
