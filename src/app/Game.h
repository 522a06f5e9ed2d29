#pragma once

namespace engine {
class Runtime;
}

// Gives the runtime the game's two scenes and asks for the first.
void StartGame(engine::Runtime& runtime);
