/*
 * Parses skill parameters out of one packed string into a list that is then searched linearly, and
 * turns a day number into display text.
 */
#include "foundation/player/Global.h"

#include "engine/Utf8.h"
#include "foundation/util/Util.h"

void Global::SetSkillParamsList(std::vector<StringToStruct>& list, std::string_view fullSkillParamString) {
    for (const std::string& entry : utf8::Split(fullSkillParamString, ";")) {
        StringToStruct param;
        param.Init(entry);
        list.push_back(std::move(param));
    }
}

// The pointer refers into `list`, so it is good only until the list is next changed.
const StringToStruct* Global::GetParam(const std::vector<StringToStruct>& list, int skillID, int levelID) {
    for (const StringToStruct& param : list) {
        if (param.skillID == skillID && param.levelID == levelID) return &param;
    }
    return nullptr;
}

std::string Global::GetDayName(Time_Day time_Day) {
    if (time_Day < Time_Day::D1 || time_Day > Time_Day::D7) return {};
    return Util::ToLanguageText(Format("tx_code_time_day_{0}", static_cast<int>(time_Day)));
}
