/*
 * Keeps the children of the life, passes the year on to each and sums up the upkeep of those still
 * growing. Newborns do not enter allChild here: they wait in the lists of the spouse.
 */
#include "family/children/ChildCtrl.h"

#include <algorithm>

#include "engine/Random.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"

namespace {

constexpr int kTwinsPerCent = 5;

}  // namespace

void ChildCtrl::SetBornChild(FerePersonBase& pPerson) {
    pPerson.tag_pregnent = true;
    // The range gives 0 to 99, so 5 of 100 births are twins. Each twin is a ChildEntity of its
    // own, with its own draw of sex and traits.
    for (int count = Random::Range(0, 100) < kTwinsPerCent ? 2 : 1; count > 0; --count) {
        const auto child = std::make_shared<ChildEntity>(pPerson);
        pPerson.children.push_back(child);
        pPerson.listChild_Borning.push_back(child);
    }
}

void ChildCtrl::NextYear() {
    // Walks allChild directly, so nothing called from here may add or remove a child;
    // ChildEntity::TakenAway removes one.
    for (const auto& child : allChild) child->NextYear();
}

double ChildCtrl::GetAllOtherChildrenGrowUpCost(const ChildEntity* child) const {
    double total = 0;
    for (const auto& other : allChild) {
        if (other.get() != child && other->lifeMode == ChildLifeMode::GrowUp) total += other->GrowUpCost();
    }
    return total;
}

bool ChildCtrl::CanGrowUpAllChildren() const {
    // Null matches no child, so all who are growing count.
    const double total = GetAllOtherChildrenGrowUpCost(nullptr);
    // Without upkeep the answer is yes even when money is below zero.
    return total == 0 || total <= Player::Instance().money;
}

void ChildCtrl::BecomePoorestGrowUp(const std::string& str) {
    for (const auto& child : allChild) {
        child->growUpType = 0;
        child->changed();
    }
    GameHintCtrl::instance->ShowOtherInformEventHint(str, SoundType::ClickFail);
}

const ChildEntity* ChildCtrl::GetBestChild() const {
    return allChild.empty() ? nullptr
                            : std::ranges::max_element(allChild, {}, &ChildEntity::GetMaxPropertyShowValue)->get();
}

float ChildCtrl::GetMaxProperty() const {
    return allChild.empty() ? 0 : GetBestChild()->GetMaxPropertyShowValue();
}

bool ChildCtrl::RefuseWithoutAdult() const {
    if (std::ranges::any_of(allChild, [](const auto& child) { return child->age >= ChildEntity::adultAge; }))
        return false;
    GameHintCtrl::instance->ShowError(
        Util::ToLanguageText(allChild.empty() ? "tx_code_noChildSholdMake" : "tx_code_noAdultChild"));
    return true;
}
