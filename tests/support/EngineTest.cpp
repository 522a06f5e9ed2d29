/*
 * Moves a runtime through game time and works its controls by path, for the fixtures built on it.
 * Log lines go to the fixture while it lives, and an error still held at its end fails the test.
 */
#include "support/EngineTest.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "online/OnlineConfig.h"
#include "support/Screen.h"

namespace {

constexpr double kFrameSeconds = 0.02;

// Throws both when nothing usable has that path and when the control is of another kind, since the
// cast gives null in either case.
template <typename Kind>
Kind& Usable(std::string_view path) {
    auto* control = dynamic_cast<Kind*>(screen::FindControl(path));
    if (!control)
        throw std::runtime_error(std::string(path) + " cannot be used; these can:\n" + screen::DescribeControls());
    return *control;
}

}  // namespace

EngineTest::EngineTest() {
    // No test talks to a server that happens to run on this machine.
    OnlineConfig::Instance().server_port = "0";
    Random::Seed(1);
    Log::Redirect([this](Log::Level level, std::string_view line) {
        logged.emplace_back(line);
        if (level == Log::Level::Error) errors_.emplace_back(line);
    });
}

EngineTest::~EngineTest() {
    // Comes first because the callback holds this object and writes to its lists.
    Log::Redirect({});
    EXPECT_THAT(errors_, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Frames(int count) {
    for (; count > 0; --count) {
        clock.utc = clock.utc.AddSeconds(kFrameSeconds);
        runtime.Frame(kFrameSeconds);
    }
}

void EngineTest::Wait(double seconds) {
    // Rounds to whole frames: 0.5 s is 25 frames, and less than half a frame is none.
    Frames(RoundToInt(seconds / kFrameSeconds));
}

void EngineTest::WaitUntil(const std::function<bool()>& condition) {
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited > 60) throw std::runtime_error("what the test waits for never came");
        Frames();
    }
}

void EngineTest::Tap(std::string_view path) {
    Usable<ui::Button>(path).Tap();
    // One frame lets the game react to the tap. Type and Slide run none, so a test that needs the
    // reaction must run frames itself.
    Frames();
}

void EngineTest::Type(std::string_view path, std::string_view text) {
    Usable<ui::InputField>(path).Type(text);
}
void EngineTest::Slide(std::string_view path, double value) {
    Usable<ui::Slider>(path).Slide(value);
}
bool EngineTest::CanTap(std::string_view path) {
    // Does not look at the kind, so a usable slider counts here although Tap would throw on it.
    return screen::FindControl(path) != nullptr;
}
bool EngineTest::IsVisible(std::string_view path) {
    return screen::FindVisible(path) != nullptr;
}

std::string EngineTest::TextOf(std::string_view path) {
    const ui::Node* node = screen::FindVisible(path);
    if (!node) throw std::runtime_error(std::string(path) + " is not visible");
    return screen::TextOf(*node);
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Leaves an empty list behind, so the destructor sees only errors logged after this call.
    return std::exchange(errors_, {});
}
