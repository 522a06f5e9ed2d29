#pragma once

#include <array>
#include <string>

#include "foundation/player/Enums.h"
#include "foundation/tables/AbstractDBModel.h"

// A value for each calling, in the order scholar, farmer, artisan, merchant.
using ChildPropertyData = std::array<double, 4>;

enum class CharacterLvType { None, Low, Mid, High };
enum class CalType { None, Add, Sub, Mul, Div };

// What a trait makes of a year's gain in one property.
struct CharacterInfluenceValue {
    double Apply(double gain) const;

    CalType calType = CalType::None;
    double value = 0;
};

// A trait of character. A child has copies of three.
struct CharacterData : AbstractEntity {
    int characterID = 0;
    std::string name;  // a text key
    CharacterLvType characterLvType = CharacterLvType::Low;
    ChildPropertyData initial{};  // added once, in the year it opens
    std::array<CharacterInfluenceValue, 4> influence{};

    bool tag_enable = false;      // it has opened
    bool tag_addDefault = false;  // `initial` has been added
};

class CharacterDataDBModel : public AbstractDBModel<CharacterDataDBModel, CharacterData> {
public:
    static constexpr auto FileName = "Child/CharacterData.data";
    static CharacterData MakeEntity(const GameDataTableParser& row);

    // Files the rows by `characterID` in GameDataController::dicCharacter_Datas.
    void Init();
};

// A way to bring a child up. The rows go from cheap to dear.
struct GrowUpData : AbstractEntity {
    std::string name;  // a text key
    ChildPropertyData gain{};
    double rollMin = 0;  // random points on top
    double rollMax = 0;
    double cost = 0;  // a year
};

class GrowUpDataDBModel : public AbstractDBModel<GrowUpDataDBModel, GrowUpData> {
public:
    static constexpr auto FileName = "Child/GrowUpData.data";
    static GrowUpData MakeEntity(const GameDataTableParser& row);
};

struct JobData : AbstractEntity {
    std::string name;  // a text key
    ChildPropertyType propertyType = ChildPropertyType::None;
    double earning = 0;       // the first salary, or a scholar's yearly reputation
    double levelSection = 0;  // the least property that gets this job
};

class JobDataDBModel : public AbstractDBModel<JobDataDBModel, JobData> {
public:
    static constexpr auto FileName = "Child/JobData.data";
    static JobData MakeEntity(const GameDataTableParser& row);

    // One of the best jobs of that calling which the property reaches.
    const JobData& Draw(ChildPropertyType calling, double property);
};

// What the epitaph says of the children.
struct ChildEvaluate : AbstractEntity {
    std::string evaluate;   // a text key
    int childNameType = 0;  // whom it names: 1 or 2 the best child, 3 any
};

class ChildEvaluateDBModel : public AbstractDBModel<ChildEvaluateDBModel, ChildEvaluate> {
public:
    static constexpr auto FileName = "GameOver/ChildEvaluate.data";
    static ChildEvaluate MakeEntity(const GameDataTableParser& row);

    // `childProp` is the best child's score. Null when the table lacks the row.
    const ChildEvaluate* GetEvaluateContent(int childCount, double money, int appointCount, float childProp);
};
