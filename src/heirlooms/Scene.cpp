#include "foundation/Areas.h"

namespace heirlooms {

void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& /*game*/) {}

}  // namespace heirlooms
