/*
 * Picks one control from a list, favouring kinds it has used less, and sometimes changes the
 * purses directly. Its draws come from its own generator, so the same seed and the same lists give
 * the same choices.
 */
#include "support/Monkey.h"

#include <algorithm>
#include <cctype>

#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"

namespace {

constexpr double kWindfalls[] = {1e5, 1e6, 1e7, 1e8, 3e9, 3e10, 2e12};

// The rows of a list count as one.
std::string KindOf(const ui::Control& control) {
    std::string path = control.Path();
    // Without digits, list/row3/btn and list/row12/btn share one count.
    std::erase_if(path, [](unsigned char letter) { return std::isdigit(letter); });
    return path;
}

}  // namespace

// Gives 2 to 21. The generator is declared first, so it is seeded before this draw.
Monkey::Monkey(std::uint64_t seed) : generator_(seed), tapsPerYear_(2 + Below(20)) {}

ui::Control& Monkey::Choose(const std::vector<ui::Control*>& controls) {
    const auto named = [&](std::string_view name) {
        return std::ranges::find_if(controls, [&](const ui::Control* control) { return control->Name() == name; });
    };
    // Taken once in tapsPerYear_ calls on average, without adding to the counts.
    if (const auto nextYear = named("btnNextYear"); nextYear != controls.end() && OneIn(tapsPerYear_))
        return **nextYear;

    // Of two random picks the less used kind wins, and a tie keeps the first.
    ui::Control* chosen = controls[Below(controls.size())];
    ui::Control* rival = controls[Below(controls.size())];
    if (uses_[KindOf(*rival)] < uses_[KindOf(*chosen)]) chosen = rival;
    // Retiring passes one time in ten; otherwise a new draw decides, which may land on it again.
    if (chosen->Name() == "btnRetire" && !OneIn(10)) chosen = controls[Below(controls.size())];
    ++uses_[KindOf(*chosen)];
    return *chosen;
}

void Monkey::TemptFortune() {
    if (OneIn(1500)) {
        LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
        // One draw sets all three purses to the same amount.
        profile.diamond = profile.talentPoint = profile.freeWatchTicket = OneIn(2) ? 0 : 50'000;
    }
    if (!Global::isGameStart || !OneIn(200)) return;
    Player& player = Player::Instance();
    player.money += kWindfalls[Below(std::size(kWindfalls))];
    player.reputation += static_cast<int>(Below(400));
}
