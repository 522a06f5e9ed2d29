/*
 * Prepares the game before trials copy it, and opens windows by tapping whatever button
 * screen::WayOut offers until the wanted one is found.
 */
#include "Menu.h"

#include <iostream>

#include "app/Game.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "support/Screen.h"

Menu::Menu() {
    Log::Redirect([](Log::Level level, std::string_view line) {
        static const bool told = std::getenv("LEDGER_FUZZ_LOG") != nullptr;
        if (told && level != Log::Level::Debug) std::cerr << line << '\n';
    });
    Random::Seed(1);
    GameText("tx_code_liang");
    GamePicture("icon_coin");
}

bool Menu::Open(std::string_view path) {
    screen::WayOut wayOut;
    const bool opened = game.WaitUntil([&] {
        auto* wanted = dynamic_cast<ui::Button*>(screen::FindControl(path));
        // Both may be null, and then this pass taps nothing; a control that isn't a ui::Button
        // counts as not found.
        if (ui::Button* button = wanted ? wanted : wayOut.Next()) button->Tap();
        return wanted != nullptr;
    });
    game.Frames(2);
    return opened;
}
