#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/naming/WriteName.h"

namespace foundation {

void AddToMainScene(MainCtrl& main) {
    main.writeName = &main.Spawn<WriteName>("writeName");
}

void AddToGameScene(GameCtrl& /*game*/) {}

}  // namespace foundation
