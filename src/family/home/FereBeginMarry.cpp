/*
 * Offers two of the default candidates, then marries the chosen one and lists the other for
 * dating.
 */
#include "family/home/FereBeginMarry.h"

#include "family/dating/DateCtrl.h"
#include "family/home/FereCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/sound/SoundCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

void FereBeginMarry::Init() {
    // The pool is passed by value, so drawing from it leaves listDefaultFere as it was.
    Offer("tx_ui_beginChooseFere", PickTwo(DateCtrl::instance->listDefaultFere));
}

void FereBeginMarry::OK() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    // Both candidates remain available after closing, as the pair is held until the next Offer.
    Chosen()->hintIndex = FerePersonBase::Notice::Front;
    DateCtrl::instance->MarryWithoutCourtship(Chosen());
    DateCtrl::instance->CreateFereItem(Other());
    GameCtrl::instance->fereCtrl->UpdateUI();
    GameHintCtrl::instance->ShowHintText();
}
