/*
 * Splits an underscore-separated skill parameter into ids, a declared type and a value kept as
 * text. The value becomes a number later, when GetValue hands it to TurnStringToStruct, so a bad
 * value throws there and not in Init.
 */
#include "foundation/util/StringToStruct.h"

#include <stdexcept>
#include <type_traits>

#include "engine/Format.h"
#include "engine/Numbers.h"
#include "engine/Utf8.h"

namespace {
constexpr std::size_t kFieldCount = 4;

template <class T>
T ParseStrictly(std::string_view text) {
    const auto number = Parse<T>(text);
    if (!number) throw std::invalid_argument(Format("skill parameter \"{0}\" is not a number", text));
    return *number;
}

template <class T>
constexpr StructType kTypeOf = std::is_same_v<T, int>      ? StructType::Int
                               : std::is_same_v<T, float>  ? StructType::Float
                               : std::is_same_v<T, double> ? StructType::Double
                                                           : StructType::Long;
}  // namespace

void StringToStruct::Init(std::string_view str) {
    if (utf8::Trim(str).empty()) return;
    const auto fields = utf8::Split(str, "_");
    if (fields.size() < kFieldCount) throw std::invalid_argument(Format("skill parameter \"{0}\" lacks a field", str));
    *this = {ParseStrictly<int>(fields[0]), ParseStrictly<int>(fields[1]), GetStructType(fields[2]), fields[3]};
}

StructType StringToStruct::GetStructType(std::string_view str) {
    if (str == "int") return StructType::Int;
    if (str == "long") return StructType::Long;
    if (str == "float") return StructType::Float;
    if (str == "double") return StructType::Double;
    return StructType::None;
}

template <class T>
T CommonTools::TurnStringToStruct(std::string_view str, StructType p_StructType) {
    // Leans on the order of StructType, where None stands before Long. An unknown type word ends
    // up as None, so its value reads as 0 unparsed.
    if (p_StructType < StructType::Long || p_StructType > StructType::Double) return T{};
    if (p_StructType != kTypeOf<T>) {
        throw std::invalid_argument(Format("skill parameter \"{0}\" is declared as another type", str));
    }
    return ParseStrictly<T>(str);
}

// The header's GetValue needs these instantiations, as the body is here; a further T also needs a
// branch in kTypeOf.
template int CommonTools::TurnStringToStruct(std::string_view, StructType);
template std::int64_t CommonTools::TurnStringToStruct(std::string_view, StructType);
template float CommonTools::TurnStringToStruct(std::string_view, StructType);
template double CommonTools::TurnStringToStruct(std::string_view, StructType);
