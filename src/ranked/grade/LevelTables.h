#pragma once

#include <string>

#include "foundation/profile/SaveRecords.h"
#include "foundation/tables/AbstractDBModel.h"

// A big level, from bronze to king, with the pictures of its badge and of the race's frame.
struct QualifyingBigLevel : AbstractEntity {
    Qualifying_BigLevel bigLevel = Qualifying_BigLevel::None;
    std::string name, iconName;
    std::string iconTabTitle, iconTabLU, iconTabLD, iconTabRU, iconTabRD;
    int lvDoor = 0;  // that of its first small level
};

class QualifyingBigLevelDBModel : public AbstractDBModel<QualifyingBigLevelDBModel, QualifyingBigLevel> {
public:
    static constexpr auto FileName = "Qualify/QualifyingBigLevel.data";
    static QualifyingBigLevel MakeEntity(const GameDataTableParser& row);
};

// A step of the ladder. The rows ascend; QualifyCtrl::RelateDifferentLv links them.
struct QualifyingSmallLevel : AbstractEntity {
    bool IsTop() const { return bigLevel == Qualifying_BigLevel::Wangzhe; }

    Qualifying_BigLevel bigLevel = Qualifying_BigLevel::None;
    Qualifying_SmallLevel smallLevel = Qualifying_SmallLevel::None;
    std::string name, iconName;
    int bigLvID = 0;
    int upgradeIntegral = 0;  // the points that it spans
    int lvDoor = 0;           // the points at which it begins

    const QualifyingBigLevel* fatherLevel = nullptr;
    const QualifyingSmallLevel* nextLv = nullptr;
};

class QualifyingSmallLevelDBModel : public AbstractDBModel<QualifyingSmallLevelDBModel, QualifyingSmallLevel> {
public:
    static constexpr auto FileName = "Qualify/QualifyingSmallLevel.data";
    static QualifyingSmallLevel MakeEntity(const GameDataTableParser& row);
};
