#include "foundation/Areas.h"

namespace ranked {

void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& /*game*/) {}

}  // namespace ranked
