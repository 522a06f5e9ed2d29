#pragma once

#include <string>
#include <vector>

#include "foundation/tables/AbstractDBModel.h"
#include "foundation/util/StringToStruct.h"

// A house. Houses form a graph: from one, the player can move to those that name it as a parent.
struct HouseData : AbstractEntity {
    bool IsRoot() const { return father1 == 0 && father2 == 0; }
    // The houses that can be moved to from here, in table order, locked or not.
    std::vector<const HouseData*> Sons() const;

    // With the player's skills counted in.
    int FereLimit() const;
    int ChildLimit() const;
    int Reputation() const;
    double GetDiscountPrice() const;

    // The skill's parameter of that number, and its description with the parameters filled in.
    double SkillParam(int number) const;
    std::string GetSkillWord() const;

    std::string name;
    int father1 = 0;
    int father2 = 0;
    int level = 0;
    double price = 0;
    int reputationMul = 0;
    int childMul = 0;  // only shown
    int fereLimit = 0;
    int childLimit = 0;
    std::string iconName;
    std::string houseDiscribe;
    int skillID = 0;
    std::string skillDiscribe;
    bool tag_hookLock = false;  // until a reward of the port unlocks it
    std::vector<StringToStruct> listStringToStruct;
};

// Loads the houses. The first is where every life starts.
class HouseDataDBModel : public AbstractDBModel<HouseDataDBModel, HouseData> {
public:
    static constexpr auto FileName = "House/HouseData.data";
    static HouseData MakeEntity(const GameDataTableParser& row);
};
