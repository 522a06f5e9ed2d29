/*
 * Keeps the player's place on the ranked ladder and carries it between the save and the level
 * table. Init reads the settings and links the rows, GetPlayerGrade then finds the saved level
 * among them, and UpdateLocalQualifyingMsg derives the level from curIntegral and saves it. It
 * needs curLv to be set, so a grade must have been loaded first.
 */
#include "ranked/grade/QualifyCtrl.h"

#include <algorithm>

#include "foundation/profile/PlayerPrfsTools.h"
#include "ranked/race/RivalTables.h"
#include "ranked/season/QualifyingRewardData.h"
#include "ranked/settlement/SettlementTables.h"

namespace {

// curLv and nextLv point into this list, so it must not grow or be rebuilt once they are set.
std::vector<QualifyingSmallLevel>& Levels() {
    return QualifyingSmallLevelDBModel::Instance().GetList();
}

}  // namespace

void QualifyCtrl::Init() {
    ReadTable("AutoConfig", "RankedConfig.data", [this](const GameDataTableParser& row) {
        if (row.Text("keyName") == "targetSeason") targetSeason = row.Int("config_content");
        if (row.Text("keyName") == "tag_testHide") tag_testHide = row.Bool("config_content");
    });
    if (tag_testHide) return;

    RelateDifferentLv();
    // These calls are made for the loading alone; their results are not needed here.
    QualifyingRivalCharacterDBModel::Instance();
    QualifyingRankingDataDBModel::Instance();
    QualifyingRewardDataDBModel::Instance();
    QualifyingSettlementRewardDBModel::Instance();
}

// Relies on the rows ascending with those of one big level side by side: the first row of each
// group gives its door to the big level. If doors 0 and 100 belong to one and 200 opens the next,
// that next one gets 200.
void QualifyCtrl::RelateDifferentLv() {
    QualifyingSmallLevel* below = nullptr;
    for (QualifyingSmallLevel& level : Levels()) {
        for (QualifyingBigLevel& father : QualifyingBigLevelDBModel::Instance().GetList()) {
            if (father.bigLevel != level.bigLevel) continue;
            level.fatherLevel = &father;
            if (!below || below->bigLevel != level.bigLevel) father.lvDoor = level.lvDoor;
        }
        if (below) below->nextLv = &level;
        below = &level;
    }
}

void QualifyCtrl::GetPlayerGrade() {
    const CurQualifyingMsg& saved = PlayerPrfsTools::PlayData.m_CurQualifyingMsg;
    curIntegral = saved.curIntegral;
    // The lowest level stands unless a row matches both saved names.
    curLv = &Levels().at(0);
    for (const QualifyingSmallLevel& level : Levels()) {
        if (level.bigLevel == saved.bigLv && level.smallLevel == saved.smallLv) curLv = &level;
    }
}

bool QualifyCtrl::UpdateLocalQualifyingMsg() {
    // Remembered before curLv moves, for the comparison at the end.
    const QualifyingSmallLevel* const next = curLv->nextLv;
    for (const QualifyingSmallLevel& level : Levels()) {
        // The last door reached wins: with doors at 0, 100 and 250, 120 points give the second
        // level.
        if (level.lvDoor <= curIntegral) curLv = &level;
    }
    curIntegral = std::max(curIntegral, 0);

    CurQualifyingMsg& saved = PlayerPrfsTools::PlayData.m_CurQualifyingMsg;
    saved.bigLv = curLv->bigLevel;
    saved.smallLv = curLv->smallLevel;
    saved.curIntegral = curIntegral;
    PlayerPrfsTools::SaveUserData();
    // A jump over a level gives false, and so does staying at the top, where next is null.
    return curLv == next;
}
