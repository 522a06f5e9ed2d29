#include "foundation/Areas.h"

namespace seasons {

void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& /*game*/) {}

}  // namespace seasons
