/*
 * Shortens a number by comparing its absolute size with a threshold, then counting it in tenths of
 * a unit and adding that unit's word, looked up by key.
 */
#include "foundation/util/NumConverFunTool.h"

#include <cmath>
#include <utility>

#include "foundation/util/Util.h"

namespace {
constexpr double kWan = 1e4;
constexpr double kYi = 1e8;
constexpr std::pair<double, const char*> kUnitWords[] = {
    {kWan, "tx_code_unitW"},  {1e6, "tx_code_unitM"},   {1e7, "tx_code_unitT"},   {kYi, "tx_code_unitE"},
    {1e10, "tx_code_unitBE"}, {1e11, "tx_code_unitQE"}, {1e12, "tx_code_unitWE"},
};

std::string InUnits(double count, double unit) {
    for (const auto& [size, wordKey] : kUnitWords) {
        if (size != unit) continue;
        // Cutting to whole tenths first leaves the format nothing to round up: 15,900 in units of
        // 10,000 gives 15.9, cut to 15 and shown as 1.5. For -15,900 it is -16, so -1.6.
        const double tenths = std::floor(count / (unit / 10));
        return Format(std::fmod(tenths, 10) == 0 ? "{0:N0}" : "{0:N1}", tenths / 10) + Util::ToLanguageText(wordKey);
    }
    return ToText(count);
}
}  // namespace

std::string NumConverFunTool::UnitConverMOB(double count) {
    return std::abs(count) < kYi ? UnitConverM(count, kWan, kWan) : UnitConver(count, kYi);
}

std::string NumConverFunTool::UnitConver(double count, double unit) {
    return std::abs(count) < unit ? ToText(count) : InUnits(count, unit);
}

std::string NumConverFunTool::UnitConverM(double count, double minCount, double unit) {
    return std::abs(count) < minCount ? Util::NumFormat3(count) : InUnits(count, unit);
}
