/*
 * Opens with the count of refreshes, and on the reward of a video or ticket lowers that count
 * before DateCtrl rolls the candidates again.
 */
#include "family/dating/FereRefeshADAsk.h"

#include "family/dating/DateCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "shop/ads/ADManager.h"

void FereRefeshADAsk::Init() {
    // Written only on opening, so Init must run each time for the count to be current.
    txAdTime.SetText(Util::ToLanguageText("tx_code_sealDoublePriceADTime", GameDataController::refeshFereTime,
                                          GameDataController::kFereRefreshesPerLife));
    SetActive(true);
}

void FereRefeshADAsk::DoRefeshFere() {
    --GameDataController::refeshFereTime;
    SetActive(false);
    DateCtrl::instance->DoRefeshFere();
}

void FereRefeshADAsk::OnClickADRefeshFere() {
    SoundCtrl::Play(SoundType::Click);
    ADManager::Instance().ShowADOnRefeshFere();
}
