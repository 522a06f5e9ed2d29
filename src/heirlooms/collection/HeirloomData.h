#pragma once

#include <string>
#include <vector>

#include "foundation/profile/SaveRecords.h"
#include "foundation/tables/AbstractDBModel.h"
#include "foundation/util/StringToStruct.h"

// A kind of heirloom.
struct HeirloomData : AbstractEntity {
    std::string GetName() const;
    // A parameter at a star; throws when the table lacks it.
    const StringToStruct& GetParam(int index, int star) const;
    // The skill's text, with each placeholder replaced by what `write` makes of that parameter's index.
    std::string GetSkillDescribe(const std::function<std::string(int)>& write) const;

    std::string name, story, skillDescribe;  // text keys
    std::string iconName;
    bool tag_factUse = false;
    bool tag_quailfyReward = false;
    HeirloomQuality quality = HeirloomQuality::None;
    float weight = 0;
    int starLimit = 0;  // stars count from 0

    int skillID_self = 0;
    bool tag_imdSkill = false;          // fired at a moment of play
    bool tag_actIndependently = false;  // lasting, but applied by the feature that it changes
    int skillParamsCount = 0;
    std::string skillParams;
    std::vector<StringToStruct> listSkillParams;
};

class HeirloomDataDBModel : public AbstractDBModel<HeirloomDataDBModel, HeirloomData> {
public:
    static constexpr auto FileName = "Heirloom/HeirloomData.data";
    static HeirloomData MakeEntity(const GameDataTableParser& row);

    // Null unless that row is in use.
    static const HeirloomData* Find(int id);
    // The kinds of a grade that can be drawn.
    static std::vector<const HeirloomData*> GetRollBox(HeirloomQuality quality);
    // One of those, by weight; null when there is none.
    static const HeirloomData* Roll(HeirloomQuality quality);
};

enum class HeirloomBox { Silver, Gold };

// The weight of a grade in a box.
struct HeirloomBoxTriggerData : AbstractEntity {
    HeirloomQuality quality = HeirloomQuality::None;
    float weight = 0;
};

class HeirloomBoxTriggerDataDBModel : public AbstractDBModel<HeirloomBoxTriggerDataDBModel, HeirloomBoxTriggerData> {
public:
    static constexpr auto FileName = "Heirloom/HeirloomBoxTriggerData.data";
    static HeirloomBoxTriggerData MakeEntity(const GameDataTableParser& row);

    // Draws a grade; None for a box without rows.
    static HeirloomQuality RollBox(HeirloomBox box);
};
