#pragma once

#include "engine/Widgets.h"

// Gives a dating button its lit look (checked) while the player has that much, and its dull one otherwise. It stays
// usable either way, so that a tap can say what is wrong.
void ShowAffordable(ui::Button& button, double price);

// Whether the player has that much; if not, tells him so.
bool CanAfford(double price);
