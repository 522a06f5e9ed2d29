/*
 * Fills the stranger's popup and, once it is closed, moves the hint queue on.
 */
#include "economy/salt/BBCTip.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

// `wait` must be set before this call, because it decides which of the two buttons is shown. Both
// lead to `Close`.
void BBCTip::Init(const std::string& strWord) {
    const bool male = PlayerPrfsTools::PlayData.fereSex == Sex::Male;
    icon.SetSprite(Util::ToLanguageImg(male ? "mysterious_man" : "mysterious_woman"));
    txName.SetText(Util::ToLanguageText(male ? "tx_ui_mysterious_male" : "tx_ui_mysterious"));
    context.SetText(strWord);
    wait_btn.SetActive(wait);
    bg_btn.SetActive(!wait);
    SetActive(true);
}

void BBCTip::Close() {
    SoundCtrl::Play(SoundType::Close);
    // Hidden first, for the queue's next item may be another of these.
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
    // Read only on closing, unlike `wait`.
    if (ifOpen) GameCtrl::instance->DoShowBBC();
}
