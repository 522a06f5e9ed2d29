#include "foundation/Areas.h"

namespace economy {

void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& /*game*/) {}

}  // namespace economy
