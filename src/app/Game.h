#pragma once

#include <string>

namespace engine {
class Runtime;
}

// Gives the runtime the game's two scenes and asks for the first.
void StartGame(engine::Runtime& runtime);
// Gives it instead the one scene of a copy of the game that another already running on that folder keeps from playing.
void StartAlreadyRunning(engine::Runtime& runtime, const std::string& saveFolder);

// How the views look up a text, and a picture's resource path.
std::string GameText(const std::string& key);
std::string GamePicture(const std::string& key);
