/*
 * Reads the honour table and links its rows and the profile's records to their ids. Init indexes
 * the rows once but the records at every call, so calling it again joins a profile loaded later.
 * Both maps hold pointers into the lists, so the elements must stay where they are while the maps
 * are in use.
 */
#include "honours/achievements/AchievementData.h"

#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"

std::string AchievementData::GetName() const {
    return Util::ToLanguageText(name);
}

std::string AchievementData::GetPicture() const {
    return Util::ToLanguageImg(iconPath);
}

std::string AchievementData::GetCondition() const {
    // A hidden condition is replaced by the text for an unknown one.
    return Util::ToLanguageText(tag_showLogic ? logic : "tx_code_Unknown");
}

AchievementData AchievementDataDBModel::MakeEntity(const GameDataTableParser& row) {
    // Designated initialisers must keep the order in which the struct declares its fields.
    return {.markID = row.Int("markID"),
            .name = row.Text("name"),
            .logic = row.Text("logic"),
            .tag_showLogic = row.Bool("tag_showLogic"),
            .iconPath = row.Text("iconPath"),
            .tag_singleRound = row.Bool("tag_singleRound"),
            .value = row.Double("value"),
            .award = row.Double("award"),
            .grade = row.Int("grade")};
}

void AchievementDataDBModel::Init() {
    GameDataController& data = GameDataController::Instance();
    if (!std::exchange(tag_init, true)) {
        for (AchievementData& row : GetList()) data.dicACMOriData.emplace(row.markID, &row);
    }

    auto& saves = PlayerPrfsTools::PlayData.achievementSaveList.listACMSave;
    // Drops the old pointers first, as they may refer to records that have since been replaced.
    data.dicACMSave.clear();
    for (AchievementSave& save : saves) data.dicACMSave.emplace(save.markID, &save);
    // New honours join the profile in the table's order.
    for (const AchievementData& row : GetList()) {
        if (data.dicACMSave.contains(row.markID)) continue;
        // The map points at the new record itself, so adding one must not move those already in
        // the list.
        data.dicACMSave[row.markID] = &saves.emplace_back(AchievementSave{.markID = row.markID});
    }
}

const AchievementData* AchievementDataDBModel::GetOriData(int markID) {
    const auto& rows = GameDataController::Instance().dicACMOriData;
    const auto found = rows.find(markID);
    return found == rows.end() ? nullptr : found->second;
}

const AchievementData& AchievementDataDBModel::Require(int markID) {
    return *GameDataController::Instance().dicACMOriData.at(markID);
}
