/*
 * Shows a spouse's notice and, on closing, starts at most one guide. The exchange clears each flag
 * as it reads it, so a request is served once. If both flags are set, the first close takes the
 * qualify guide and leaves the heirloom flag for the next close.
 */
#include "family/home/HintWithFere_Main.h"

#include <utility>

#include "family/spouses/FerePersonBase.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/Global.h"
#include "foundation/sound/SoundCtrl.h"
#include "life/guides/MenuGuides.h"
#include "life/hints/MainHintCtrl.h"

void HintWithFere_Main::Init(const HintWithFereEvent& hintEvent) {
    SoundCtrl::Play(hintEvent.soundType);
    icon.SetSprite(FerePersonDataDBModel::CopyOf(hintEvent.ID, Sex::Female)->GetIcon());
    turnedOver.SetActive(hintEvent.tag_turnOver);
    txWord.SetText(hintEvent.text);
    SetActive(true);
}

void HintWithFere_Main::Close() {
    if (std::exchange(Global::tag_qualifyGuid, false)) {
        SoundCtrl::Play(SoundType::Click);
        MainCtrl::instance->guid_Qualify->ActGuid();
    } else if (std::exchange(Global::tag_heirloomGuid, false)) {
        SoundCtrl::Play(SoundType::Click);
        MainCtrl::instance->guid_Heirloom_Before->ActGuid();
    } else {
        SoundCtrl::Play(SoundType::Close);
    }
    SetActive(false);
}
