// Plays at random with no window and no server, and writes down every tap and all that could be read after it. The same
// seed must write the same on every machine.

#include <iostream>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "support/BareGame.h"
#include "support/Monkey.h"
#include "support/Profiles.h"
#include "support/Screen.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: replay SEED LIVES\n";
        return 2;
    }
    const std::uint64_t seed = std::stoull(argv[1]);
    const int livesWanted = std::stoi(argv[2]);

    const TemporaryFolder saveFolder;
    FakePreferences preferences;
    BareGame game(preferences, saveFolder.Path());
    game.web.online = false;
    Log::Redirect([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) std::cerr << "error: " << line << '\n';
    });
    StoreProfile(preferences, MaxedProfile());
    Random::Seed(seed);
    Monkey monkey(seed);
    if (!game.StartUp()) return 1;

    long taps = 0;
    for (int lives = 0; lives < livesWanted; ++taps) {
        const bool wasAlive = Global::isGameStart;
        std::vector<ui::Control*> controls;
        if (!game.WaitUntil([&] { return !(controls = screen::UsableControls()).empty(); })) return 1;
        if (auto* button = dynamic_cast<ui::Button*>(&monkey.Choose(controls))) {
            std::cout << "tap " << button->Path() << '\n';
            button->Tap();
        }
        monkey.TemptFortune();
        game.Frames(3);

        // To the last bit, as a rounded text could hide a difference.
        std::cout << "cash " << std::hexfloat << Player::Instance().money << '\n';
        std::cout << screen::TextOf(game.runtime.Root()) << '\n';
        if (wasAlive && !Global::isGameStart) ++lives;
    }
    std::cout << "taps=" << taps << " lives=" << livesWanted << '\n';
}
