#include "shop/CurrentScene.h"

#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"
#include "shop/store/StoreCtrl.h"

namespace shop {

void ShowHint(const std::string& text, SoundType sound) {
    if (GameHintCtrl::instance) GameHintCtrl::instance->Tell(text, sound);
    // TODO(foundation): MainHintCtrl::Tell
}

void Refuse(const char* key) {
    ShowHint(Util::ToLanguageText(key), SoundType::ClickFail);
}

void RefreshBalances() {
    if (StoreCtrl::instance) StoreCtrl::instance->UpdateUI();
    // TODO(foundation): MainCtrl::UpdateDiamond and UpdateTalentPoint
    // TODO(heirlooms): TalentShow::CheckRedPoint
}

}  // namespace shop
