/*
 * Turns the heirloom and box tables into entities and answers draws from them. A draw takes two
 * steps: HeirloomBoxTriggerDataDBModel::RollBox picks a grade from a box's rows, and
 * HeirloomDataDBModel::Roll then picks a kind within that grade, both by weight. The results are
 * pointers into the models' own lists, so callers must not free them.
 */
#include "heirlooms/collection/HeirloomData.h"

#include "engine/Utf8.h"
#include "foundation/player/Global.h"
#include "foundation/util/Util.h"
#include "foundation/util/WeightedPick.h"

namespace {

constexpr int kCalendarHeirloom = 4002;  // only the calendar gives it

}  // namespace

std::string HeirloomData::GetName() const {
    return Util::ToLanguageText(name);
}

const StringToStruct& HeirloomData::GetParam(int index, int star) const {
    // A null from the lookup becomes an exception that names the heirloom, index and star, so a
    // gap in the table shows up here and callers get a reference they need not check.
    const StringToStruct* parameter = Global::GetParam(listSkillParams, index, star);
    if (!parameter) throw std::out_of_range(Format("heirloom {0} has no parameter {1} at star {2}", ID, index, star));
    return *parameter;
}

std::string HeirloomData::GetSkillDescribe(const std::function<std::string(int)>& write) const {
    std::string text = Util::ToLanguageText(skillDescribe);
    // Placeholders are filled in rising order: with a count of 2, {0} and then {1} are replaced. A
    // text that `write` returns for {0} is itself searched for {1} on the next pass.
    for (int index = 0; index < skillParamsCount; ++index)
        text = utf8::Replace(text, "{" + ToText(index) + "}", write(index));
    return text;
}

HeirloomData HeirloomDataDBModel::MakeEntity(const GameDataTableParser& row) {
    HeirloomData kind{
        .name = row.Text("name"),
        .story = row.Text("story"),
        .skillDescribe = row.Text("skillDescribe"),
        .iconName = row.Text("iconName"),
        .tag_factUse = row.Bool("tag_factUse"),
        .tag_quailfyReward = row.Bool("tag_quailfyReward"),
        .quality = row.Enum<HeirloomQuality>("qualityName"),
        .weight = row.Float("weight"),
        .starLimit = row.Int("starLimit"),
        .skillID_self = row.Int("skillID_self"),
        .tag_imdSkill = row.Bool("tag_imdSkill"),
        .tag_actIndependently = row.Bool("tag_actIndependently"),
        .skillParamsCount = row.Int("skillParamsCount"),
        .skillParams = row.Text("skillParams"),
    };
    // Parsed once while the row loads, because GetParam reads listSkillParams and not the raw
    // text.
    Global::SetSkillParamsList(kind.listSkillParams, kind.skillParams);
    return kind;
}

const HeirloomData* HeirloomDataDBModel::Find(int id) {
    const HeirloomData* kind = Instance().Get(id);
    return kind && kind->tag_factUse ? kind : nullptr;
}

std::vector<const HeirloomData*> HeirloomDataDBModel::GetRollBox(HeirloomQuality quality) {
    std::vector<const HeirloomData*> pool;
    for (const HeirloomData& kind : Instance().GetList()) {
        // The grade must match exactly. Rows out of use, the calendar's heirloom and those tagged
        // tag_quailfyReward stay out of the draw, though Find still returns the latter two while
        // they are in use.
        if (kind.tag_factUse && kind.quality == quality && kind.ID != kCalendarHeirloom && !kind.tag_quailfyReward)
            pool.push_back(&kind);
    }
    return pool;
}

const HeirloomData* HeirloomDataDBModel::Roll(HeirloomQuality quality) {
    return PickByWeight(GetRollBox(quality));
}

HeirloomBoxTriggerData HeirloomBoxTriggerDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.quality = row.Enum<HeirloomQuality>("qualityName"), .weight = row.Float("weight")};
}

HeirloomQuality HeirloomBoxTriggerDataDBModel::RollBox(HeirloomBox box) {
    const int firstId = box == HeirloomBox::Silver ? 1001 : 2001;
    std::vector<const HeirloomBoxTriggerData*> rows;
    for (const HeirloomBoxTriggerData& row : Instance().GetList()) {
        // The ID alone ties a row to its box: silver owns 1001 to 1999 and gold 2001 to 2999. A
        // new row must stay within its box's range to be drawn.
        if (row.ID >= firstId && row.ID < firstId + 999) rows.push_back(&row);
    }
    const HeirloomBoxTriggerData* drawn = PickByWeight(rows);
    return drawn ? drawn->quality : HeirloomQuality::None;
}
