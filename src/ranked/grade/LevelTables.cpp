/*
 * Turns the rows of the two ladder tables into entities. The columns don't fill fatherLevel,
 * nextLv or a big level's lvDoor; these keep their defaults until QualifyCtrl::RelateDifferentLv
 * has run over the loaded lists.
 */
#include "ranked/grade/LevelTables.h"

QualifyingBigLevel QualifyingBigLevelDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.bigLevel = row.Enum<Qualifying_BigLevel>("enumName"),
            .name = row.Text("name"),
            .iconName = row.Text("iconName"),
            .iconTabTitle = row.Text("iconTabTitle"),
            .iconTabLU = row.Text("iconTabLU"),
            .iconTabLD = row.Text("iconTabLD"),
            .iconTabRU = row.Text("iconTabRU"),
            .iconTabRD = row.Text("iconTabRD")};
}

// The initializers must keep the order of the struct's fields, as C++20 demands. The link to the
// big level goes by bigLevel, not by bigLvID.
QualifyingSmallLevel QualifyingSmallLevelDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.bigLevel = row.Enum<Qualifying_BigLevel>("enumName_bigLv"),
            .smallLevel = row.Enum<Qualifying_SmallLevel>("enumName_smallLv"),
            .name = row.Text("name"),
            .iconName = row.Text("iconName"),
            .bigLvID = row.Int("bigLvID"),
            .upgradeIntegral = row.Int("upgradeIntegral"),
            .lvDoor = row.Int("lvDoor")};
}
