#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "support/Fakes.h"
#include "support/Folders.h"

// A runtime on a fake machine, with seeded draws and no scene yet. The test fails on an error it did not expect.
// Every test runs in a process of its own, so singletons and statics start fresh.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Time passes in frames of 0.02 s.
    void Frames(int count = 1);
    void Wait(double seconds);
    // Fails the test if the condition has not come within a minute of game time.
    void WaitUntil(const std::function<bool()>& condition);

    // Using the screen as a player does; paths are those of Screen.h. Each throws when the control cannot be used.
    void Tap(std::string_view path);
    void Type(std::string_view path, std::string_view text);
    void Slide(std::string_view path, double value);
    bool CanTap(std::string_view path);
    bool IsVisible(std::string_view path);
    std::string TextOf(std::string_view path);

    // Takes the errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

    template <typename T, typename... Args>
    T& Spawn(std::string name, Args&&... args) {
        return runtime.Persistent().Spawn<T>(std::move(name), std::forward<Args>(args)...);
    }

    std::vector<std::string> logged;  // every line
    FakePreferences preferences;
    FakeAudio audio;
    FakeWeb web;
    FakeClock clock;
    FakeDevice device;
    TemporaryFolder saveFolder;
    engine::Runtime runtime{{preferences, audio, web, clock, device, ContentFolder(), saveFolder.Path()}};

private:
    std::vector<std::string> errors_;
};
