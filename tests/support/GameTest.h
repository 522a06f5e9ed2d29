#pragma once

#include "support/EngineTest.h"

// The whole game, started on the fake machine and waiting in its main menu.
class GameTest : public EngineTest {
protected:
    // Starts it as a named player who is past the first life, or leaves the start to the test.
    GameTest();
    struct NotStarted {};
    explicit GameTest(NotStarted) {}

    // Stores a profile of that kind; then start-up finds it.
    void StoreSeasonedProfile();
    // Runs start-up on whatever `preferences` holds.
    void StartUp();

    // Closes whatever popups come until that control can be used.
    void Reach(std::string_view path);
};
