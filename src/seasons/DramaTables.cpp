/*
 * Builds table entities from parsed rows and works out the results that need more than a lookup:
 * which event follows another, and what a run's end value earns. The MakeEntity methods read
 * columns by name, and numbered columns such as listWeight_0 are gathered into vectors that leave
 * out their unused slots. Rewards bypass the entity lists and are scanned straight from their
 * season's table.
 */
#include "seasons/DramaTables.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/Utf8.h"

namespace {

// Slot n is the column pair listIfeID_n and listIfeValue_n. An id of 0 marks an empty slot and is
// skipped, so the vector may be shorter than the slot count and its indexes need not match the
// slots.
std::vector<DramaGoodData_S4> ReadPriceEffects(const GameDataTableParser& row, int slots) {
    std::vector<DramaGoodData_S4> effects;
    for (int slot = 0; slot < slots; ++slot) {
        const int good = row.Int(Format("listIfeID_{0}", slot));
        if (good != 0) effects.push_back({good, row.Double(Format("listIfeValue_{0}", slot))});
    }
    return effects;
}

}  // namespace

bool DramaSeasonData::IsOpenOn(Time_Day day) const {
    return std::ranges::count(listDays, day) > 0;
}

DramaSeasonData DramaSeasonDataDBModel::MakeEntity(const GameDataTableParser& row) {
    DramaSeasonData data{
        .season = row.Enum<Drama_Season>("seasonEnumName"),
        .beginBg = row.Text("beginBg"),
        .beginIcon = row.Text("beginIcon"),
        .rankIcon = row.Text("rankIcon"),
        .dramaName = row.Text("dramaName"),
        .bgTx = row.Text("bgTx"),
        .banTx = row.Text("banTx"),
        .specialDesTx = row.Text("specialDesTx"),
        .openTx = row.Text("openTx"),
        .goalTx = row.Text("goalTx"),
        .leaveEarlyTx = row.Text("leaveEarlyTx"),
        .resultTitleTx = row.Text("resultTitleTx"),
        .resultTx_1 = row.Text("resultTx_1"),
        .resultTx_2 = row.Text("resultTx_2"),
    };
    // A name that is no Time_Day is dropped, so a row without a valid day leaves listDays empty,
    // and IsOpenOn is then false for any day.
    for (const std::string& name : utf8::Split(row.Text("arrDays"), ";")) {
        if (const auto day = ParseEnum<Time_Day>(name)) data.listDays.push_back(*day);
    }
    return data;
}

// A failed search gives the index one past the last row, which at() turns into the exception. The
// result refers to the row in the table's own list.
const DramaSeasonData& DramaSeasonDataDBModel::Of(Drama_Season season) {
    const auto& rows = Instance().GetList();
    return rows.at(static_cast<std::size_t>(std::ranges::find(rows, season, &DramaSeasonData::season) - rows.begin()));
}

DramaSeasonData_S1 DramaSeasonData_S1DBModel::MakeEntity(const GameDataTableParser& row) {
    return {.taskType = row.Enum<DramaSeason_S1_Task>("taskEnumName"),
            .requireCount = row.Int("requireCount"),
            .taskName = row.Text("taskName"),
            .taskDes = row.Text("taskDes")};
}

DramaSeasonData_S2 DramaSeasonData_S2DBModel::MakeEntity(const GameDataTableParser& row) {
    return {.sumCurLuck = row.Float("sumCurLuck"), .mul = row.Double("mul")};
}

// A weighted draw: the roll falls in [0, total], and each jump takes its weight off until the roll
// is below zero. With weights 30 and 70, a roll of 45 becomes 15 and then -55, so the second jump
// is drawn.
int DramaSeasonData_S4_Events::GetJumpID() const {
    int allWeight = 0;
    for (const Jump& jump : listEvent) allWeight += jump.weight;
    float roll = Random::Range(0.0f, static_cast<float>(allWeight));
    for (const Jump& jump : listEvent) {
        roll -= static_cast<float>(jump.weight);
        if (roll < 0) return jump.targetID;
    }
    // Without jumps the event leads back to itself. The last jump catches a roll that the weights
    // did not bring below zero, such as one equal to their total.
    return listEvent.empty() ? ID : listEvent.back().targetID;
}

DramaSeasonData_S4_Events DramaSeasonData_S4_EventsDBModel::MakeEntity(const GameDataTableParser& row) {
    constexpr int kSlots = 4;
    DramaSeasonData_S4_Events event{
        .tag_root = row.Bool("tag_root"), .des = row.Text("des"), .listGood = ReadPriceEffects(row, kSlots)};
    // Slots without a positive weight are left out, so a non-empty listEvent has a positive total
    // to draw from.
    for (int slot = 0; slot < kSlots; ++slot) {
        const int weight = row.Int(Format("listWeight_{0}", slot));
        if (weight > 0) event.listEvent.push_back({weight, row.Int(Format("listJumpID_{0}", slot))});
    }
    return event;
}

DramaSeasonData_S4_Goods DramaSeasonData_S4_GoodsDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.baseGoodID = row.Int("baseGoodID"), .listGood = ReadPriceEffects(row, 3)};
}

// A run ends once, so its table is read as it is needed. The rows ascend, and in S3 less is better.
double GetDramaReward(Drama_Season season, double value) {
    // Stays empty until a border matches, which lets S3 recognise its first match and gives 0 for
    // a value that no row covers.
    std::optional<double> reward;
    ReadTable("AutoCreate", Format("Drama/DramaSeasonReward_S{0}.data", static_cast<int>(season)),
              [&](const GameDataTableParser& row) {
                  // S3 keeps the first border that is not below the value; the others overwrite
                  // the reward at each border reached, so the last one counts. With borders 90,
                  // 100 and 110, a value of 105 earns the reward of 100, while in S3 it would earn
                  // that of 110. Both depend on the ascending rows.
                  const double border = row.Double("border");
                  if (season == Drama_Season::S3 ? !reward && value <= border : value >= border)
                      reward = row.Double("rewardValue");
              });
    return reward.value_or(0);
}
