/*
 * Draws from one shared generator, unless forced results are queued. Both forms of Range take from
 * that queue first, and Index goes through the integer form, so each draw uses up one forced
 * result. NewGuid uses neither. Nothing here is locked, so draws must not run on two threads at
 * once.
 */
#include "engine/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <random>

namespace Random {
namespace {

// The generator's output is fixed by the standard; that of the library's distributions is not, so none is used.
std::mt19937_64 generator{std::random_device{}()};
std::deque<double> forced;

std::optional<double> TakeForced(double low, double high) {
    if (forced.empty()) return std::nullopt;
    const double result = std::clamp(forced.front(), low, high);
    forced.pop_front();
    return result;
}

}  // namespace

int Range(int min, int max) {
    // The last value that can be drawn, from whichever side max lies: Range(0, 5) ends at 4, and
    // Range(5, 2) draws from 5, 4 and 3.
    const int last = max > min ? max - 1 : max < min ? max + 1 : min;
    // In 64 bits, as high - low + 1 can exceed an int.
    const std::int64_t low = std::min(min, last);
    const std::int64_t high = std::max(min, last);
    if (const auto result = TakeForced(static_cast<double>(low), static_cast<double>(high)))
        return static_cast<int>(*result);
    return static_cast<int>(low + static_cast<std::int64_t>(generator() % static_cast<std::uint64_t>(high - low + 1)));
}

float Range(float min, float max) {
    const float low = std::min(min, max);
    const float high = std::max(min, max);
    if (const auto result = TakeForced(low, high)) return static_cast<float>(*result);
    constexpr std::uint64_t kSteps = (1U << 24) - 1;  // as many as single precision tells apart
    const float share = static_cast<float>(generator() & kSteps) / static_cast<float>(kSteps);
    // Rounding in the sum could step just past a bound.
    return std::clamp(low + (high - low) * share, low, high);
}

std::size_t Index(std::size_t size) {
    return static_cast<std::size_t>(Range(0, static_cast<int>(size)));
}

std::string NewGuid() {
    std::random_device device;
    // Keeps the top bits of a 32-bit draw. The count must be 1 to 32, since a shift by 32 is
    // undefined.
    const auto bits = [&](int count) { return device() >> (32 - count); };
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
}

void Seed(std::uint64_t seed) {
    generator.seed(seed);
    // Otherwise leftover forced results would come before the seeded draws.
    forced.clear();
}

void Force(const std::vector<double>& results) {
    forced.assign(results.begin(), results.end());
}

}  // namespace Random
