#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// A message of the game server is the JSON array [name, value].
namespace JsonTools {

// A null value is left out, and the array holds the name alone. An object keeps the order of its keys.
std::string JsonDataToJson(const std::string& funcName, const nlohmann::ordered_json& funcValue);

struct Message {
    std::string name;
    std::string body;  // the text of an object, or the content of a string
};
// None when no name or no body can be found, or when the text is nested too deeply to be read.
std::optional<Message> Split(const std::string& json);

}  // namespace JsonTools
