/*
 * Shows a hint's text with its own sound; closing hides the popup before GameHintCtrl's
 * ShowHintText is called.
 */
#include "economy/bank/BankHint.h"

#include "foundation/sound/SoundCtrl.h"
#include "life/hints/GameHintCtrl.h"

void BankHint::ShowMsg(const HintEvent& pEvent) {
    txContent.SetText(pEvent.text);
    SoundCtrl::Play(pEvent.soundType);
    SetActive(true);
}

void BankHint::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}
