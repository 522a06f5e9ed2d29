/*
 * Draws two candidates, shows them as cards and remembers which one was tapped, for the derived
 * dialog to act on in OK.
 */
#include "family/home/FereChoice.h"

#include "engine/Random.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"

namespace {
void ShowCandidate(ui::Button& card, const FerePersonBase& fere) {
    card.SetSprite(fere.GetIcon());
    card.SetText(fere.GetName());
    card.SetChecked(false);
}
}  // namespace

FereChoice::FereChoice(ui::Node* parent, std::string name) : Dialog(parent, std::move(name), ui::View{"FereChoice"}) {}

FereChoice::Pair FereChoice::PickTwo(std::vector<std::shared_ptr<FerePersonBase>> pool) {
    const auto first = Random::Pick(pool);
    // Removes every entry that points to the first pick, so the second draw cannot return it; the
    // pool must still hold another one.
    std::erase(pool, first);
    return {first, Random::Pick(pool)};
}

void FereChoice::Offer(const char* captionKey, Pair candidates) {
    feres = std::move(candidates);
    ShowCandidate(card1, *feres[0]);
    ShowCandidate(card2, *feres[1]);
    txWord.SetText(Util::ToLanguageText(captionKey));
    txSkill.SetText({});
    // Hidden until a tap, since fereIndex may still hold the choice of an earlier opening.
    btnOK.SetActive(false);
    SetActive(true);
}

void FereChoice::SelectFere(std::size_t index) {
    fereIndex = index;
    card1.SetChecked(index == 0);
    card2.SetChecked(index == 1);
    btnOK.SetActive(true);
    Preview();
}

void FereChoice::Preview() {
    txSkill.SetText(Chosen()->GetSkillWord());
    SoundCtrl::Play(Chosen()->GetBeforeMgSound(), Other()->GetBeforeMgSound());
}
