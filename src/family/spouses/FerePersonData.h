#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/player/Enums.h"
#include "foundation/sound/SoundType.h"
#include "foundation/tables/AbstractDBModel.h"

class FerePersonBase;

// A row of the spouse table. Words are text keys and pictures are picture keys.
struct FerePersonData : AbstractEntity {
    // What differs between the male and the female spouse of one id: the columns ending in "_male" and "_female".
    struct Persona {
        std::string name;
        std::string meetWords;
        std::string rejectionWords;
        std::string afterMarriageWords;
        std::string strSpritePath;
        std::string strHalfSpritePath;
        std::string iconHeadPath;
        SoundType st_beforeMg = SoundType::None;
        SoundType st_afterMg = SoundType::None;
        SoundType st_reject = SoundType::None;
        SoundType st_welcome = SoundType::None;
    };

    const Persona& As(Sex sex) const { return sex == Sex::Male ? male : female; }

    Persona male;
    Persona female;

    // How the spouse is met.
    std::string appearWords;
    float rollWeight = 0;
    float rateWarmMul = 0;
    bool tag_BelongOnHook = false;  // a reward of the port
    bool isBuy = false;             // sold in the shop

    // Courtship.
    double associateCost = 0;
    int goodFeeling_Min = 0;
    int goodFeeling_Max = 0;
    std::string marryConditionLogic;

    // The skill: its description, its line in the yearly summary and its parameters.
    std::string desc_2;
    std::string sPropertyLogic;
    int skillParamsCount = 0;
    std::string skillParamsLevel;

    std::vector<int> listCharacterNum;  // the traits that the spouse's children draw from
};

// Loads the spouses, and makes the prototype of each that every life copies.
class FerePersonDataDBModel : public AbstractDBModel<FerePersonDataDBModel, FerePersonData> {
public:
    static constexpr auto FileName = "Fere/FerePersonData.data";
    static FerePersonData MakeEntity(const GameDataTableParser& row);

    // Fills `GameDataController::Appointment_Persons_Datas`, once.
    void Init();
    // A new, blank object of that spouse's class; null for an unknown id.
    static std::shared_ptr<FerePersonBase> ReturnFerePerson(int id);
    // A copy of that spouse's prototype in that sex, to show its name, pictures or skill. An unknown id throws.
    static std::shared_ptr<FerePersonBase> CopyOf(int id, Sex sex);
};
