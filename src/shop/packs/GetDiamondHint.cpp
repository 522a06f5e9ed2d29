#include "shop/packs/GetDiamondHint.h"

#include "engine/Format.h"
#include "foundation/sound/SoundCtrl.h"
#include "life/hints/GameHintCtrl.h"

void GetDiamondHint::Show(double diamondCount) {
    textGet.SetText(ToText(diamondCount));
    SetActive(true);
}

void GetDiamondHint::BtnOnClick() {
    SoundCtrl::Play(SoundType::Close);
    // First, as the queue may hold another amount for this very popup.
    Hide();
    GameHintCtrl::instance->ShowHintText();
}
