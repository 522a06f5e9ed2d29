#pragma once

#include <string>
#include <string_view>

enum class StructType { None, Long, Int, Float, Double };

// One skill parameter. "2_3_double_15" is parameter 2 at level 3: a double, 15.
struct StringToStruct {
    // A blank text changes nothing; a malformed one throws std::invalid_argument.
    void Init(std::string_view str);
    static StructType GetStructType(std::string_view str);

    // T is int, std::int64_t, float or double. Throws when T is not the declared type or the value is no number.
    template <class T>
    T GetValue() const;

    int skillID = 0;
    int levelID = 0;
    StructType structType = StructType::None;
    std::string value;
};

namespace CommonTools {
// `str` as the declared type, which must be T; 0 for `StructType::None`.
template <class T>
T TurnStringToStruct(std::string_view str, StructType p_StructType);
}  // namespace CommonTools

template <class T>
T StringToStruct::GetValue() const {
    return CommonTools::TurnStringToStruct<T>(value, structType);
}
