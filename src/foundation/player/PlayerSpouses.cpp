// The part of `Player` that sorts the spouses into kinds and sets.

#include "foundation/player/Player.h"

void Player::AddOrRemoveFere([[maybe_unused]] const std::shared_ptr<FerePersonBase>& ferePersonBase,
                             [[maybe_unused]] bool tag_addOrRemove) {
    // TODO(family): add the spouse to, or remove it from, the list of its property type (none for None)
}

void Player::CombineFere() {
    // TODO(family): rebuild listFereCombine and curFereSkillLevel, in harmony mode or from Heaven/Earth/Man triples
}

void Player::UpdateFereSkillMul() {
    // TODO(family): UpdateSkillForce on each of listFere
}

void Player::AllFereMoveToHarmoneyList() {
    for (FereList* kind : {&listFereHeaven, &listFereEarth, &listFereMan}) {
        listFereHarmoney.insert(listFereHarmoney.end(), kind->begin(), kind->end());
        kind->clear();
    }
}

void Player::ClearAllFere() {
    for (FereList* list :
         {&listFere, &listFereHeaven, &listFereEarth, &listFereMan, &listFereHarmoney, &listFereCombine}) {
        list->clear();
    }
}

void Player::ClearFereLoveTime() {
    // TODO(family): FereMsg's loveTime = 0, then FereMsg::Update_UI
}
