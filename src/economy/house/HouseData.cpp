/*
 * Loads the houses and answers questions about them, combining the table's figures with the
 * player's current bonuses. Those results are computed at each call, so they follow changes in the
 * player, while the plain fields stay as loaded.
 */
#include "economy/house/HouseData.h"

#include "engine/Numbers.h"
#include "engine/Utf8.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/util/Util.h"

std::vector<const HouseData*> HouseData::Sons() const {
    std::vector<const HouseData*> sons;
    for (const HouseData& house : HouseDataDBModel::Instance().GetList()) {
        // A house is listed once even if both its parents are this one. The pointers lead into the
        // table's list and are not the caller's to delete.
        if (house.father1 == ID || house.father2 == ID) sons.push_back(&house);
    }
    return sons;
}

int HouseData::FereLimit() const {
    return fereLimit + Player::Instance().adjFereLimit;
}

int HouseData::ChildLimit() const {
    return childLimit + Player::Instance().adjChildLimit;
}

int HouseData::Reputation() const {
    // The bonus is a percentage on top of the house's own value, so 0 leaves reputationMul
    // unchanged.
    return RoundToInt((Player::Instance().adjHouseReputationUp / 100 + 1) * static_cast<float>(reputationMul));
}

double HouseData::GetDiscountPrice() const {
    return price * Player::Instance().Discoun_house();
}

double HouseData::SkillParam(int number) const {
    const StringToStruct* param = Global::GetParam(listStringToStruct, number, 0);
    // A parameter the house lacks counts as 0.
    return param ? param->GetValue<double>() : 0;
}

std::string HouseData::GetSkillWord() const {
    std::string words = Util::ToLanguageText(skillDiscribe);
    for (const StringToStruct& param : listStringToStruct) {
        // Parameter 1 with the value 15 turns {1} in the translated text into 15. A placeholder
        // without a parameter stays as it is.
        words = utf8::Replace(words, "{" + ToText(param.skillID) + "}", param.value);
    }
    return words;
}

HouseData HouseDataDBModel::MakeEntity(const GameDataTableParser& row) {
    HouseData house{.name = row.Text("name"),
                    .father1 = row.Int("father1"),
                    .father2 = row.Int("father2"),
                    .level = row.Int("level"),
                    .price = row.Double("price"),
                    .reputationMul = row.Int("reputationMul"),
                    .childMul = row.Int("childMul"),
                    .fereLimit = row.Int("fereLimit"),
                    .childLimit = row.Int("childLimit"),
                    .iconName = row.Text("iconName"),
                    .houseDiscribe = row.Text("houseDiscribe"),
                    .skillID = row.Int("skillID"),
                    .skillDiscribe = row.Text("skillDiscribe"),
                    .tag_hookLock = row.Bool("tag_hookLock")};
    // The parameters are parsed from one text column into the list that SkillParam and
    // GetSkillWord read.
    Global::SetSkillParamsList(house.listStringToStruct, row.Text("skillParams"));
    return house;
}
