#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/tables/AbstractDBModel.h"
#include "foundation/util/StringToStruct.h"

// The bands of reputation, each with events of its own.
enum class DailyEventSection { None, Section1001, Section2001, Section3001, Section4001, Section5001 };

// Event id to the change of that event's weight.
using WeightChanges = std::map<int, float>;

// An answer to an event, or one of its outcomes.
struct DailyEventChooseAndResultBase {
    // The changes as they fall for this player, whose skills raise gains.
    double Money() const;
    int Reputation() const;

    // An answer is refused, and nothing happens, when it costs more than the player has. An outcome may leave a debt.
    bool ActDefault_Choose() const;
    void ActDefault_Result() const;

    // The changes in words: on one line for an answer, a line each for an outcome.
    std::string GetDefaultPropertyWord_Choice() const;
    std::string GetDefaultPropertyWord_Result() const;
    std::string GetSpecialWord() const;

    std::string contentSelf;  // a text key
    double money = 0;
    int reputation = 0;
    int mood = 0;
    int specialID = 0;
    std::string content_special;
    int paramCount = 0;
    std::vector<StringToStruct> listStringToStruct;
    WeightChanges dicRelateEventChangeRate;
};

// One of an event's two answers, with the two outcomes that it may have.
struct DailyEventAnswer {
    DailyEventChooseAndResultBase choice;
    bool tag_hasResult = false;
    float bingoRate = 0;  // the chance of `one`, in per cent
    DailyEventChooseAndResultBase one;
    DailyEventChooseAndResultBase two;
};

// A small scene with a choice. Each life changes the weights of its own copies.
struct DailyEventData : AbstractEntity {
    std::string content_event;  // a text key
    std::string picture;        // a picture key
    float weight = 0;           // below 0 it is out of play
    bool dramaS2Ban = false;
    DailyEventSection sectionType = DailyEventSection::None;
    WeightChanges dicRelateEventChangeRate_event;  // when it is shown
    DailyEventAnswer yes;
    DailyEventAnswer no;
};

class DailyEventDataDBModel : public AbstractDBModel<DailyEventDataDBModel, DailyEventData> {
public:
    static constexpr auto FileName = "DailyEvent/DailyEventData.data";
    static DailyEventData MakeEntity(const GameDataTableParser& row);
};

// The chance of an event for a reputation below `triggerSection`.
struct DailyEventTriggerData : AbstractEntity {
    int triggerSection = 0;
    float triggerRate = 0;  // per cent
    DailyEventSection section = DailyEventSection::None;
};

class DailyEventTriggerDataDBModel : public AbstractDBModel<DailyEventTriggerDataDBModel, DailyEventTriggerData> {
public:
    static constexpr auto FileName = "DailyEvent/DailyEventTriggerData.data";
    static DailyEventTriggerData MakeEntity(const GameDataTableParser& row);
};
