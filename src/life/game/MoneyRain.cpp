/*
 * Shows the effect, plays the shower named after the Size, and hides itself again after 2.2
 * seconds.
 */
#include "life/game/MoneyRain.h"

#include "foundation/util/EnumNames.h"

void MoneyRain::Play(Size size) {
    SetActive(true);
    shower.Play(std::string(EnumName(size)));
}

ui::Animation MoneyRain::Shower(std::string name) {
    constexpr float kSeconds = 2.2F;
    return {std::move(name), kSeconds, {{kSeconds, [this] { SetActive(false); }}}};
}
