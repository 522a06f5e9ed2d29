#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an `enum class` whose members run 0, 1, 2… without a gap, for tables that spell a member out.
namespace enum_names {
// The compiler writes the argument at the end of the signature: "… = Sex::Male]", or "… = (Sex)7]" for a non-member.
template <auto Value>
constexpr auto NameOf() {
    const std::string_view signature(__PRETTY_FUNCTION__, sizeof(__PRETTY_FUNCTION__) - 2);
    const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class E, int Next = 0>
constexpr int Count() {
    if constexpr (NameOf<static_cast<E>(Next)>().empty()) {
        return Next;
    } else {
        return Count<E, Next + 1>();
    }
}

template <class E, int... Values>
constexpr std::array<std::string_view, sizeof...(Values)> Collect(std::integer_sequence<int, Values...> /*values*/) {
    return {NameOf<static_cast<E>(Values)>()...};
}

template <class E>
inline constexpr auto kNames = Collect<E>(std::make_integer_sequence<int, Count<E>()>());
}  // namespace enum_names

// Empty for a value that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < enum_names::kNames<E>.size() ? enum_names::kNames<E>[index] : std::string_view();
}

// The member spelled exactly like `name`.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < enum_names::kNames<E>.size(); ++i) {
        if (enum_names::kNames<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}
