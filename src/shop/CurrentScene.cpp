/*
 * Forwards hints and redraws to the scene that is up, found by testing which controllers have an
 * `instance`. Callers thus need not know whether they run in the menu or in a life. Hints are
 * queued first and then the queue is run.
 */
#include "shop/CurrentScene.h"

#include "foundation/menu/MainCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/talents/TalentShow.h"
#include "life/hints/GameHintCtrl.h"
#include "life/hints/MainHintCtrl.h"
#include "shop/store/StoreCtrl.h"

namespace shop {

void ShowHint(const std::string& text, SoundType sound) {
    if (GameHintCtrl::instance) GameHintCtrl::instance->Tell(text, sound);
    if (MainHintCtrl::instance) MainHintCtrl::instance->Tell(text, sound);
}

void Refuse(const char* key) {
    ShowHint(Util::ToLanguageText(key), SoundType::ClickFail);
}

void AnnounceDiamonds(double count) {
    if (GameHintCtrl::instance) GameHintCtrl::instance->ShowGetDiamondHint(count);
    if (MainHintCtrl::instance) {
        MainHintCtrl::instance->ShowMainOtherHint(ToText(count), SoundType::Click, true,
                                                  HintType_MainOther::GetDiamond);
    }
    ShowNextHint();
}

void ShowNextHint() {
    if (GameHintCtrl::instance) GameHintCtrl::instance->ShowHintText();
    if (MainHintCtrl::instance) MainHintCtrl::instance->ShowHintText();
}

void RefreshBalances() {
    // Outside the menu only the shop is redrawn, and it is used unchecked, so
    // `StoreCtrl::instance` must exist by then.
    if (!MainCtrl::instance) return StoreCtrl::instance->UpdateUI();
    // The menu's shop follows its counters.
    MainCtrl::instance->UpdateUI();
    TalentShow::CheckRedPoint();
}

}  // namespace shop
