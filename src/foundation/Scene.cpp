#include "foundation/Areas.h"

namespace foundation {

void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& /*game*/) {}

}  // namespace foundation
