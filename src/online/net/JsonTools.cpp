/*
 * Turns a name and a value into message text, and takes received text apart again. Split parses
 * the text for a body sent as a string, and otherwise cuts name and body out by their delimiters,
 * which hands on an object's text just as it came.
 */
#include "online/net/JsonTools.h"

#include <nlohmann/json.hpp>

#include "foundation/util/BoundedJson.h"

namespace JsonTools {
namespace {

using Json = nlohmann::json;

std::optional<std::string> GetFuncName(const std::string& json) {
    const std::size_t open = json.find('"');
    // A missing first quote passes npos on, so one test covers both quotes.
    const std::size_t close = open == std::string::npos ? open : json.find('"', open + 1);
    if (close == std::string::npos) return std::nullopt;
    return json.substr(open + 1, close - open - 1);
}

std::optional<std::string> GetFuncBody(const std::string& json) {
    const std::size_t open = json.find('{');
    if (open == std::string::npos) return std::nullopt;
    // Leaves out the last character, the bracket that closes the array: ["a",{"b":1}] gives
    // {"b":1}.
    return json.substr(open, json.size() - 1 - open);
}

}  // namespace

std::string JsonDataToJson(const std::string& funcName, const nlohmann::ordered_json& funcValue) {
    using Ordered = nlohmann::ordered_json;
    return (funcValue.is_null() ? Ordered::array({funcName}) : Ordered::array({funcName, funcValue})).dump();
}

std::optional<Message> Split(const std::string& json) {
    if (BoundedJson::IsTooDeep(json)) return std::nullopt;
    // With exceptions off, unreadable text gives a discarded value, which is no array and so falls
    // through to the cutting below.
    const Json parts = Json::parse(json, nullptr, false);
    if (parts.is_array() && parts.size() >= 2 && parts[0].is_string() && parts[1].is_string()) {
        return Message{parts[0], parts[1]};
    }
    const auto name = GetFuncName(json);
    const auto body = GetFuncBody(json);
    if (!name || !body) return std::nullopt;
    return Message{*name, *body};
}

}  // namespace JsonTools
