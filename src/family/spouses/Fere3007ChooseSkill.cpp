/*
 * Offers two spouses as roles for the married imitator and hands it the chosen one. Without a
 * married imitator, Show offers nothing and goes straight to the call that OK ends with.
 */
#include "family/spouses/Fere3007ChooseSkill.h"

#include "family/dating/DateCtrl.h"
#include "family/spouses/FerePs_3007.h"
#include "foundation/sound/SoundCtrl.h"
#include "life/hints/GameHintCtrl.h"

void Fere3007ChooseSkill::Show() {
    const auto imitator = FerePs_3007::Married();
    if (!imitator) {
        GameHintCtrl::instance->ShowHintText();
        return;
    }
    std::vector<std::shared_ptr<FerePersonBase>> roles;
    for (const auto& [id, fere] : DateCtrl::instance->dicFere) {
        if (id != FereId::Imitator && id != FereId::Nobody) roles.push_back(fere);
    }
    Pair candidates = PickTwo(roles);
    for (auto& candidate : candidates) {
        // Cloning comes before the level change, so the entries in dicFere keep their own level.
        // An imitator at level 3 offers both roles at level 3.
        candidate = candidate->Clone();
        candidate->curSkillLevel = imitator->curSkillLevel;
    }
    Offer("tx_ui_fere3007ChooseSkillTabTitle", candidates);
}

void Fere3007ChooseSkill::OK() {
    SoundCtrl::Play(SoundType::Click);
    FerePs_3007::Married()->BecomeTargetFere(Chosen());
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}
