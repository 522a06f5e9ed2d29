#include "foundation/Areas.h"

namespace port {

void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& /*game*/) {}

}  // namespace port
