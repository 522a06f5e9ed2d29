#pragma once

#include <string>

#include "foundation/sound/SoundType.h"

// What the shop and the videos ask of whichever scene is up, the menu or a life.
namespace shop {

// Queues a plain hint and runs the queue.
void ShowHint(const std::string& text, SoundType sound);
// The same for a refusal, by its text's key.
void Refuse(const char* key);
// Queues the popup of received diamonds and runs the queue.
void AnnounceDiamonds(double count);
void ShowNextHint();

// Redraws every counter of diamonds, talent points and tickets.
void RefreshBalances();

}  // namespace shop
