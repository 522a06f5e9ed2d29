/*
 * Works out a leaf's values, prices and description from its level; the arrays hold level 1 at
 * index 0.
 */
#include "heirlooms/talents/TalentData.h"

#include <algorithm>
#include <numeric>

#include "engine/Utf8.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/Util.h"

namespace {
std::size_t NextIndex(const TalentData& leaf) {
    // At level 3 of 10 this is index 3, the entry of level 4; at level 10 it stays at 9. A `maxLv`
    // of 0 gives 0, not -1.
    return static_cast<std::size_t>(std::max(0, std::min(leaf.curLevel, leaf.maxLv - 1)));
}
}  // namespace

double TalentData::CurrentValue() const {
    return curLevel > 0 ? listProperty.at(static_cast<std::size_t>(curLevel - 1)) : 0;
}

double TalentData::NextValue() const {
    return listProperty.at(NextIndex(*this));
}

double TalentData::NextCost() const {
    return listCost.at(NextIndex(*this));
}

double TalentData::CostUpTo(int level) const {
    // Level 3 adds up entries 0 to 2, and level 0 costs nothing.
    return std::accumulate(listCost.begin(), listCost.begin() + std::clamp(level, 0, kMostLevels), 0.0);
}

std::string TalentData::Describe() const {
    const std::string pattern = Util::ToLanguageText(logic);
    // Without a "*", `find` returns npos and the whole text is kept.
    if (IsLocked() && !IsMaxed()) return pattern.substr(0, pattern.find('*'));
    // A sum of ten thousand or more is written as the rest of the game writes sums: 2萬, not 20000.
    const double value = NextValue();
    const std::string number = value >= 10000 ? CommonTools::NumToChinese(value) : ToText(value);
    const std::string filled = utf8::Replace(utf8::Replace(pattern, "*", ""), "？", number);
    return IsMaxed() ? Util::ToLanguageText("tx_code_ScienceMaxTip", filled) : filled;
}
