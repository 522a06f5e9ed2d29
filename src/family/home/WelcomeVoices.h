#pragma once

#include <memory>
#include <vector>

class FerePersonBase;

// Several spouses greet the player at once, each after a short delay of its own.
void PlayWelcomeVoices(const std::vector<std::shared_ptr<FerePersonBase>>& feres);
void StopWelcomeVoices(const std::vector<std::shared_ptr<FerePersonBase>>& feres);
