#pragma once

class GameCtrl;
class MainCtrl;

// Each area's Scene.cpp spawns its panels in the two scenes and hands them to the hubs. No hook has run by then.

namespace foundation {
void AddToMainScene(MainCtrl& main);
void AddToGameScene(GameCtrl& game);
}  // namespace foundation

namespace life {
void AddToMainScene(MainCtrl& main);
void AddToGameScene(GameCtrl& game);
}  // namespace life

namespace economy {
void AddToMainScene(MainCtrl& main);
void AddToGameScene(GameCtrl& game);
}  // namespace economy

namespace family {
void AddToMainScene(MainCtrl& main);
void AddToGameScene(GameCtrl& game);
}  // namespace family

namespace heirlooms {
void AddToMainScene(MainCtrl& main);
void AddToGameScene(GameCtrl& game);
}  // namespace heirlooms

namespace honours {
void AddToMainScene(MainCtrl& main);
void AddToGameScene(GameCtrl& game);
}  // namespace honours

namespace port {
void AddToMainScene(MainCtrl& main);
void AddToGameScene(GameCtrl& game);
}  // namespace port

namespace online {
void AddToMainScene(MainCtrl& main);
void AddToGameScene(GameCtrl& game);
}  // namespace online

namespace ranked {
void AddToMainScene(MainCtrl& main);
void AddToGameScene(GameCtrl& game);
}  // namespace ranked

namespace seasons {
void AddToMainScene(MainCtrl& main);
void AddToGameScene(GameCtrl& game);
}  // namespace seasons

namespace shop {
void AddToMainScene(MainCtrl& main);
void AddToGameScene(GameCtrl& game);
}  // namespace shop
