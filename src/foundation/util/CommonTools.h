#pragma once

#include <string>

#include "foundation/util/EnumNames.h"
#include "foundation/util/StringToStruct.h"

// Small texts that many panels need.
namespace CommonTools {
// The whole part of a number with every Chinese unit: "1亿2345万6789".
std::string NumToChinese(double p_num);
// "+5", "+0", "-5"
std::string ValuePlusOrMinus(double value);
// Seconds as "hh:mm:ss", from a day on as "d.hh:mm:ss".
std::string TranslateTimeFormat(float time);

// Random names for rivals and banks.
std::string GetNetName();
std::string GetProviceName();
std::string GetBankName();

template <class T>
constexpr int GetEnumCount() {
    return enum_names::Count<T>();
}
}  // namespace CommonTools
