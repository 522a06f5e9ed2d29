#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "heirlooms/talents/TalentShow.h"

namespace heirlooms {

void AddToMainScene(MainCtrl& main) {
    main.talentShow = &main.Spawn<TalentShow>("talentShow");
}

void AddToGameScene(GameCtrl& /*game*/) {}

}  // namespace heirlooms
