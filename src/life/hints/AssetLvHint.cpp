/*
 * Shows the text and badge of a level of wealth. Closing starts the badge's flight, and the end of
 * the flight hides the popup and runs the hint queue again.
 */
#include "life/hints/AssetLvHint.h"

#include "foundation/sound/SoundCtrl.h"
#include "life/game/AssetLevel.h"
#include "life/hints/GameHintCtrl.h"

void AssetLvHint::Init(const HintEvent& e) {
    txContent.SetText(e.text);
    icon.SetSprite(AssetLevelPicture(e.param));
    btnHide.SetInteractable(true);
    SetActive(true);
    ani.Play("AssetLvFlyDefalut");
}

void AssetLvHint::Close() {
    SoundCtrl::Play(SoundType::Close);
    // Stops a second tap from starting the flight again; Init turns the button back on.
    btnHide.SetInteractable(false);
    ani.Play("AssetLvFly");
}

void AssetLvHint::HideIcon() {
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}
