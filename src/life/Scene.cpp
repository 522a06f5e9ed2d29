#include "foundation/Areas.h"

namespace life {

void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& /*game*/) {}

}  // namespace life
