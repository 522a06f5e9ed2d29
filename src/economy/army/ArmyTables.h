#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/tables/AbstractDBModel.h"

// The rows and loaders of the army's tables.

enum class ArmyType { None, Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8 };
enum class ArmyGeneralQuality { None, White, Green, Blue, Purple, Orange };

struct ArmyConfigurationData : AbstractEntity {
    static const ArmyConfigurationData& Get();

    double rollGeneralBaseMoney = 0;  // a slot's first draw
    int hotSwing = 0;                 // the largest yearly drift of a weakness rank
    double winCoefficient = 0;        // payout factors
    double failCoefficient = 0;
};

// A rival: the bounds of the table and, in an area's copy, what was rolled between them.
struct EnemyData : AbstractEntity {
    static constexpr double coefficienct = 1e8;  // the unit of the bounds of cost and wealth

    void RollValue();
    std::string GetName() const;
    std::string GetAssetWord() const;
    // What the size of the cost adds to every draw of a general.
    float GetLuck() const;

    std::string name;
    std::string iconName_land_0;  // held
    std::string iconName_land_1;  // conquered
    std::string iconName_building;
    int cost_min = 0;
    int cost_max = 0;
    int fight_min = 0;
    int fight_max = 0;
    int reward_min = 0;
    int reward_max = 0;
    int fightingPeriod_min = 0;
    int fightingPeriod_max = 0;

    double cost = 0;
    double fightValue = 0;
    double asset = 0;  // only chooses a word; the payout follows the cost
    int fightPeriod = 1;
};

// The word for a rival's wealth from `areaPoint` hundred millions on.
struct EnemyAssetData : AbstractEntity {
    double GetJudgePoint() const { return areaPoint * EnemyData::coefficienct; }

    std::string name;
    double areaPoint = 0;
};

// A kind of troops.
struct ArmyTypeData : AbstractEntity {
    std::string GetName() const;

    std::string name;
    ArmyType armyType = ArmyType::None;
    int index = 0;  // in an area's copy, the weakness rank: the rival fears 1 most
};

struct GeneralData : AbstractEntity {
    // The strength with that kind of troops.
    double GetPropertyValue(ArmyType armyType) const;
    // The colour of the quality as "#RRGGBB", and the name in it.
    std::string GetQualityColor() const;
    std::string GetColorName() const;

    std::string name;
    std::string iconName;
    ArmyGeneralQuality quality = ArmyGeneralQuality::None;
    std::array<double, 8> properties{};
};

struct ArmyInvestLuckyValueData : AbstractEntity {
    double investValue = 0;
    float luckyValue = 0;
};

struct ArmyQualityLuckyValueData : AbstractEntity {
    ArmyGeneralQuality quality = ArmyGeneralQuality::None;
    float luckyValue = 0;
};

// The word for a battle's margin or payout from `compareValue` on.
struct ArmyResultWord : AbstractEntity {
    std::string name;
    double compareValue = 0;
};

class ArmyConfigurationDataDBModel : public AbstractDBModel<ArmyConfigurationDataDBModel, ArmyConfigurationData> {
public:
    static constexpr auto FileName = "Army/ArmyConfigurationData.data";
    static ArmyConfigurationData MakeEntity(const GameDataTableParser& row);
};

class EnemyDataDBModel : public AbstractDBModel<EnemyDataDBModel, EnemyData> {
public:
    static constexpr auto FileName = "Army/EnemyData.data";
    static EnemyData MakeEntity(const GameDataTableParser& row);
};

class EnemyAssetDataDBModel : public AbstractDBModel<EnemyAssetDataDBModel, EnemyAssetData> {
public:
    static constexpr auto FileName = "Army/EnemyAssetData.data";
    static EnemyAssetData MakeEntity(const GameDataTableParser& row);
};

class ArmyTypeDataDBModel : public AbstractDBModel<ArmyTypeDataDBModel, ArmyTypeData> {
public:
    static constexpr auto FileName = "Army/ArmyTypeData.data";
    static ArmyTypeData MakeEntity(const GameDataTableParser& row);

    // The names of those rows, joined.
    std::string GetNames(const std::vector<int>& ids, std::string_view separator);
};

class GeneralDataDBModel : public AbstractDBModel<GeneralDataDBModel, GeneralData> {
public:
    static constexpr auto FileName = "Army/GeneralData.data";
    static GeneralData MakeEntity(const GameDataTableParser& row);

    std::vector<const GeneralData*> GetGeneralList(ArmyGeneralQuality quality);
};

class ArmyInvestLuckyValueDataDBModel
    : public AbstractDBModel<ArmyInvestLuckyValueDataDBModel, ArmyInvestLuckyValueData> {
public:
    static constexpr auto FileName = "Army/ArmyInvestLuckyValueData.data";
    static ArmyInvestLuckyValueData MakeEntity(const GameDataTableParser& row);
};

class ArmyQualityLuckyValueDataDBModel
    : public AbstractDBModel<ArmyQualityLuckyValueDataDBModel, ArmyQualityLuckyValueData> {
public:
    static constexpr auto FileName = "Army/ArmyQualityLuckyValueData.data";
    static ArmyQualityLuckyValueData MakeEntity(const GameDataTableParser& row);

    // The quality that a draw of 0 to 99 plus luck yields.
    ArmyGeneralQuality GetQuality(float draw);
};

// A table of result words, whose first row also serves whatever lies below it.
template <class T>
class ArmyResultWordDBModel : public AbstractDBModel<T, ArmyResultWord> {
public:
    static ArmyResultWord MakeEntity(const GameDataTableParser& row) {
        return {.name = row.Text("name"), .compareValue = row.Double("compareValue")};
    }

    const ArmyResultWord& RowFor(double value) {
        const ArmyResultWord* reached = &this->GetList().at(0);
        for (const ArmyResultWord& row : this->GetList()) {
            if (row.compareValue <= value) reached = &row;
        }
        return *reached;
    }
};

class ArmyResultFightLvDataDBModel : public ArmyResultWordDBModel<ArmyResultFightLvDataDBModel> {
public:
    static constexpr auto FileName = "Army/ArmyResultFightLvData.data";
};

class ArmyResultFightAssetLvDataDBModel : public ArmyResultWordDBModel<ArmyResultFightAssetLvDataDBModel> {
public:
    static constexpr auto FileName = "Army/ArmyResultFightAssetLvData.data";
};
