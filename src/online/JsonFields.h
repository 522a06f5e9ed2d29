#pragma once

#include <concepts>
#include <nlohmann/json.hpp>
#include <stdexcept>

// A member of an object that came from outside. A missing or null one gives the fallback; one of the wrong type throws,
// and so does a value that is no object.
template <typename T>
T Field(const nlohmann::json& object, const char* name, T fallback = {}) {
    if (!object.is_object()) throw std::invalid_argument("not a JSON object");
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return fallback;
    if (std::integral<T> && !found->is_number_integer())
        throw std::invalid_argument(std::string(name) + " is not whole");
    return found->get<T>();
}
