/*
 * Copies two remark tables into GameDataController, where Epitaph reads them: the reputation
 * thresholds by place and the remark keys by code.
 */
#include "life/game_over/GameOverTables.h"

#include <utility>

#include "foundation/player/GameDataController.h"

namespace {

constexpr int kFirstReputationRow = 3000;

}  // namespace

void Remark_Condition_dataDBModel::Init() {
    // Rows are appended, so a second pass would repeat the thresholds and change the places that
    // GetRemarkCode returns.
    if (std::exchange(tag_init, true)) return;
    for (const Remark_Condition_data& row : GetList()) {
        if (row.ID >= kFirstReputationRow) GameDataController::Remark_Reputation_Datas.push_back(row.scope);
    }
}

void Remark_Content_dataDBModel::Init() {
    for (const Remark_Content_data& row : GetList())
        GameDataController::Remark_Content_Datas[row.reputarion] = row.comment;
}
