/*
 * Gives typed access to the current runtime's preferences, which hold text only. Numbers are
 * formatted on the way in and parsed on the way out. Nothing is cached here, so each call needs a
 * living Runtime and throws without one.
 */
#include "engine/PlayerPrefs.h"

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "engine/Runtime.h"

namespace PlayerPrefs {
namespace {

engine::Preferences& Store() {
    return engine::Runtime::Current().Platform().preferences;
}

}  // namespace

bool HasKey(const std::string& key) {
    return Store().Get(key).has_value();
}
void DeleteKey(const std::string& key) {
    // Removes the key, where an empty string would leave it present for HasKey.
    Store().Set(key, std::nullopt);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Store().Get(key).value_or(fallback);
}
int GetInt(const std::string& key, int fallback) {
    // A missing key and unreadable text both end in the fallback: a stored "12.5" is no int, as
    // parsing stops at the point.
    return Parse<int>(GetString(key)).value_or(fallback);
}
float GetFloat(const std::string& key, float fallback) {
    return Parse<float>(GetString(key)).value_or(fallback);
}

void SetString(const std::string& key, const std::string& value) {
    Store().Set(key, value);
}
void SetInt(const std::string& key, int value) {
    SetString(key, fmt::to_string(value));
}
void SetFloat(const std::string& key, float value) {
    SetString(key, fmt::to_string(value));
}

bool Save() {
    return Store().Flush();
}

std::vector<std::string> SetAsideAs() {
    return Store().SetAsideAs();
}

void SetAsideTold() {
    Store().SetAsideTold();
}

std::string Path() {
    return Store().Path();
}

engine::StoreFault Fault() {
    return Store().Fault();
}

}  // namespace PlayerPrefs
