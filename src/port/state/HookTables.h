#pragma once

#include "foundation/tables/AbstractDBModel.h"
#include "foundation/tables/AbstractEntity.h"

// The port's level tables. A row's ID is its level, and its cost is that of the step to the next one.

struct HookLevel : AbstractEntity {
    double lvMoney = 0;
};

class HookLevelDBModel : public AbstractDBModel<HookLevelDBModel, HookLevel> {
public:
    static constexpr auto FileName = "Hook/HookLevel.data";
    static HookLevel MakeEntity(const GameDataTableParser& row) { return {.lvMoney = row.Double("lvMoney")}; }
};

// A level of one of the three ship upgrades; only the load table has a `loadValue`.
struct HookShipLevel : AbstractEntity {
    double costMoney = 0;
    float loadValue = 0;
};

template <class T>
class HookShipLevelDBModel : public AbstractDBModel<T, HookShipLevel> {
public:
    static HookShipLevel MakeEntity(const GameDataTableParser& row) {
        return {.costMoney = row.Double("costMoney"), .loadValue = row.Float("loadValue")};
    }
};

struct HookCountLevelDBModel : HookShipLevelDBModel<HookCountLevelDBModel> {
    static constexpr auto FileName = "Hook/HookCountLevel.data";
};

struct HookLoadLevelDBModel : HookShipLevelDBModel<HookLoadLevelDBModel> {
    static constexpr auto FileName = "Hook/HookLoadLevel.data";
};

struct HookSpeedLevelDBModel : HookShipLevelDBModel<HookSpeedLevelDBModel> {
    static constexpr auto FileName = "Hook/HookSpeedLevel.data";
};

struct HookPortLevel : AbstractEntity {
    double costPoint = 0;
    float extraAdd = 0;  // percent of the plain income
    int awardPortCount = 0;
};

class HookPortLevelDBModel : public AbstractDBModel<HookPortLevelDBModel, HookPortLevel> {
public:
    static constexpr auto FileName = "Hook/HookPortLevel.data";
    static HookPortLevel MakeEntity(const GameDataTableParser& row) {
        return {.costPoint = row.Double("costPoint"),
                .extraAdd = row.Float("extraAdd"),
                .awardPortCount = row.Int("awardPortCount")};
    }
};
