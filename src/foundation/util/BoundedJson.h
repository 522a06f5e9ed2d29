#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// JSON that comes from outside (a server's reply, a frame, a stored record) is read with a bounded depth. Copying,
// comparing and printing a value recurse once for each level, so a reply nested a hundred thousand deep would take
// the stack; no message or record of the game goes deeper than a few levels.
namespace BoundedJson {

inline constexpr int kMaxDepth = 32;

// Whether the text opens more arrays and objects inside one another than `maxDepth`. Brackets in strings do not
// count. It reads any bytes: what is no JSON at all is left for the parser to refuse.
bool IsTooDeep(std::string_view text, int maxDepth = kMaxDepth);

// Parses as nlohmann's parse does, and throws its parse_error for text that is too deep as for text that is no JSON,
// so that every reader refuses both alike.
// `keep`, when given, is nlohmann's parser callback, which can leave values out as they are read.
template <class Json = nlohmann::json>
Json Parse(std::string_view text, typename Json::parser_callback_t keep = nullptr) {
    if (IsTooDeep(text))
        throw Json::parse_error::create(101, 0, "nested deeper than " + std::to_string(kMaxDepth) + " levels", nullptr);
    return Json::parse(text, std::move(keep));
}

// A callback for Parse that builds only the members on the given paths, each the names of the members from the top
// down, such as {"content", "address_detail", "province"}. Every other member, whatever an array holds, and whatever
// lies below the end of a path is left out as it is read: a reply that is wide or long in what is not read costs no
// more than its text. A value at a path keeps its type, so a container there is read as an empty one.
nlohmann::json::parser_callback_t KeepOnly(std::vector<std::vector<std::string>> paths);

}  // namespace BoundedJson
