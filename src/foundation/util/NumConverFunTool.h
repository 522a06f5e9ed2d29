#pragma once

#include <string>

// Short numbers with one Chinese unit word. The decimal is cut towards minus infinity, never rounded up.
namespace NumConverFunTool {
// The money text of a life: "9,999", "1.5万", "1.2亿".
std::string UnitConverMOB(double count);
// In `unit`s; the plain number when it is below one unit or the unit has no word.
std::string UnitConver(double count, double unit);
// In `unit`s; the number with group separators when it is below `minCount`.
std::string UnitConverM(double count, double minCount, double unit);
}  // namespace NumConverFunTool
