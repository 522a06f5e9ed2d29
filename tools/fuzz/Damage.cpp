/*
 * Parses a sound JSON text, changes up to 24 of its values as the fuzzer's input directs, and
 * writes it out again. Each round lists every value in the tree, containers included, and picks
 * one to change, so later rounds can build on earlier ones.
 */
#include "Damage.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr int kMostChanges = 24;
constexpr double kOddNumbers[] = {0, -1, 1, 7, 51, 1001, 0.5, 1e6, 2147483647, -2147483648., 1e19, 1e308, -1e308};
constexpr const char* kOddTexts[] = {
    "", "0001/1/1", "9999/12/31 23:59:59", "2026/1/5 11:00:00", "Port_99", "1.0.0", "9.9.9", "<color=", "{0}{"};

void Collect(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& part : value) Collect(part, all);
}

// Mostly keeps the value's type, as a wrong one is refused at once.
void Change(Json& value, FuzzedDataProvider& input) {
    const auto way = input.ConsumeIntegral<std::uint8_t>();
    if (way == 255) {
        value = Json::parse(input.ConsumeRandomLengthString(16), nullptr, false);
        // A failed parse yields a discarded value, which is no JSON, so null takes its place.
        if (value.is_discarded()) value = nullptr;
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        const double number = way % 2 ? input.PickValueInArray(kOddNumbers) : input.ConsumeIntegral<std::int8_t>();
        // Whole numbers below 1e18 become integers, so 1e6 is written as 1000000, while 0.5 and
        // 1e19 stay floating. The bound also keeps the cast within 64 bits.
        const bool whole = std::abs(number) < 1e18 && number == std::trunc(number);
        value = whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    } else if (value.is_string()) {
        value = way % 4 ? input.PickValueInArray(kOddTexts) : input.ConsumeRandomLengthString(24);
    } else if (value.is_array() && !value.empty() && way % 2) {
        value.push_back(Json(value.front()));
    } else {
        value.clear();
    }
}

}  // namespace

std::string DamageJson(const std::string& sound, FuzzedDataProvider& input) {
    Json json = Json::parse(sound);
    for (int left = input.ConsumeIntegralInRange(0, kMostChanges); left > 0 && input.remaining_bytes() > 0; --left) {
        // Gathered anew each round, since a change can free or move the values that the pointers
        // name.
        std::vector<Json*> all;
        Collect(json, all);
        Change(*all[input.ConsumeIntegral<std::uint16_t>() % all.size()], input);
    }
    // Random strings may hold invalid UTF-8, on which dump would throw by default.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
