#include "foundation/util/BoundedJson.h"

#include <algorithm>
#include <memory>

namespace BoundedJson {

bool IsTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

nlohmann::json::parser_callback_t KeepOnly(std::vector<std::vector<std::string>> paths) {
    using Event = nlohmann::json::parse_event_t;
    // What is known of the values open at each depth: the names that lead to them, whether each is an object, and
    // whether each is kept. The parser tells of what lies inside a value left out too, which is never kept.
    struct Levels {
        std::vector<std::vector<std::string>> paths;
        std::vector<std::string> names{""};
        std::vector<bool> isObject{false};
        std::vector<bool> kept{true};
    };
    auto levels = std::make_shared<Levels>(Levels{.paths = std::move(paths)});
    return [levels](int depth, Event event, const nlohmann::json& parsed) {
        if (depth <= 0) {
            if (event == Event::object_start || event == Event::array_start)
                levels->isObject[0] = event == Event::object_start;
            return true;
        }
        if (event == Event::object_end || event == Event::array_end) return true;
        const auto at = static_cast<std::size_t>(depth);
        for (Levels& l = *levels; l.names.size() <= at;) {
            l.names.emplace_back();
            l.isObject.push_back(false);
            l.kept.push_back(false);
        }
        const bool inKeptObject = levels->isObject[at - 1] && levels->kept[at - 1];
        if (event == Event::key) {
            levels->names[at] = parsed.get<std::string>();
            // The names that lead here are all on one of the paths.
            levels->kept[at] = inKeptObject && std::ranges::any_of(levels->paths, [&](const auto& path) {
                                   return path.size() >= at && std::ranges::equal(path.begin(), path.begin() + depth,
                                                                                  levels->names.begin() + 1,
                                                                                  levels->names.begin() + depth + 1);
                               });
            return bool(levels->kept[at]);
        }
        // A value: in an object, under the name just read; in an array, never kept.
        const bool keep = inKeptObject && levels->kept[at];
        if (event == Event::object_start || event == Event::array_start) {
            levels->isObject[at] = event == Event::object_start;
            levels->kept[at] = keep;
        }
        return keep;
    };
}

}  // namespace BoundedJson
