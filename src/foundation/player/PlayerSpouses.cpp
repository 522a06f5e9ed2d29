// The part of `Player` that sorts the spouses into kinds and sets.

#include <algorithm>

#include "family/dating/DateCtrl.h"
#include "family/home/FereCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"
#include "life/game/GameCtrl.h"

Player::FereList* Player::FereListOf(PropertyType type) {
    switch (type) {
        case PropertyType::Heaven:
            return &listFereHeaven;
        case PropertyType::Earth:
            return &listFereEarth;
        case PropertyType::Man:
            return &listFereMan;
        case PropertyType::Harmoney:
            return &listFereHarmoney;
        case PropertyType::None:
            break;
    }
    return nullptr;
}

void Player::AddOrRemoveFere(const std::shared_ptr<FerePersonBase>& ferePersonBase, bool tag_addOrRemove) {
    FereList* kind = FereListOf(ferePersonBase->property.GetPropertyType());
    // A spouse without a kind stays out of the kind lists, and so out of the sets.
    if (!kind) return;
    if (tag_addOrRemove) {
        kind->push_back(ferePersonBase);
    } else {
        std::erase(*kind, ferePersonBase);
    }
}

void Player::CombineFere() {
    const DateCtrl& dating = *DateCtrl::instance;
    listFereCombine.clear();
    if (dating.tag_harmoney) {
        listFereCombine = listFereHarmoney;
    } else {
        // The scarcest kind limits the sets: with 3, 2 and 4 spouses there are 2, made of the
        // first two of each list, and the other three stay uncombined.
        const std::size_t sets = std::min({listFereHeaven.size(), listFereEarth.size(), listFereMan.size()});
        for (std::size_t i = 0; i < sets; ++i) {
            listFereCombine.insert(listFereCombine.end(), {listFereHeaven[i], listFereEarth[i], listFereMan[i]});
        }
    }
    // The level is one above the set count, capped at `kTopSkillLevel`; a count of -1 or less
    // leaves no combined spouses.
    curFereSkillLevel = std::min(dating.GetSetCount() + 1, FerePersonBase::kTopSkillLevel);
    if (curFereSkillLevel <= 0) listFereCombine.clear();

    // Clearing every flag first releases spouses whose set has broken up; their `curSkillLevel`
    // keeps its last value.
    for (const auto& fere : listFere) fere->tag_combine = false;
    for (const auto& fere : listFereCombine) {
        fere->tag_combine = true;
        fere->curSkillLevel = curFereSkillLevel;
    }
}

void Player::UpdateFereSkillMul() {
    for (const auto& fere : listFere) fere->UpdateSkillForce();
}

// `listFereCombine` still holds the old sets afterwards, until `CombineFere` rebuilds it.
void Player::AllFereMoveToHarmoneyList() {
    for (FereList* kind : {&listFereHeaven, &listFereEarth, &listFereMan}) {
        listFereHarmoney.insert(listFereHarmoney.end(), kind->begin(), kind->end());
        kind->clear();
    }
}

void Player::ClearAllFere() {
    for (FereList* list :
         {&listFere, &listFereHeaven, &listFereEarth, &listFereMan, &listFereHarmoney, &listFereCombine}) {
        // Drops this object's shares only; a spouse held elsewhere lives on, with its
        // `tag_combine` as it was.
        list->clear();
    }
}

void Player::ClearFereLoveTime() {
    GameCtrl::instance->fereCtrl->fereMsg.ResetLoveTime();
}
