/*
 * Lets the player redraw a child's open traits from those of the parent. Show builds the pool of
 * candidates and one card per open trait, and a tap calls RollCharacter, which swaps the trait in
 * the shared ChildEntity and keeps the pool in step. The number of draws used lives in curRound,
 * so it carries on from one child to the next.
 */
#include "family/children/ChildChangeCharacter.h"

#include "engine/Random.h"
#include "family/children/ChildEntity.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"

namespace {

const CharacterData& Trait(int id) {
    return *GameDataController::dicCharacter_Datas.at(id);
}
bool IsLow(int id) {
    return Trait(id).characterLvType == CharacterLvType::Low;
}

}  // namespace

ui::Tone ToneOf(const CharacterData& trait) {
    if (trait.characterLvType == CharacterLvType::High) return ui::Tone::Gold;
    return trait.characterLvType == CharacterLvType::Mid ? ui::Tone::Good : ui::Tone::Slate;
}

ChildChangeCharacterItem::ChildChangeCharacterItem(ui::Node* parent, std::string name, const CharacterData& trait)
    : Panel(parent, std::move(name)) {
    Show(trait);
}

void ChildChangeCharacterItem::Show(const CharacterData& trait) {
    btn.SetText(Util::ToLanguageText(trait.name));
    btn.SetTone(ToneOf(trait));
}

void ChildChangeCharacterItem::PlayChange() {
    objAniMask.SetActive(true);
    SoundCtrl::Play(SoundType::DateSuccess);
    ani.Play("ChildChangeCharacter");
}

void ChildChangeCharacter::Show(std::shared_ptr<ChildEntity> child) {
    if (RefuseWhenUsedUp()) return;
    entity = std::move(child);
    listAllCanRollID = entity->parentCharacters;
    std::erase_if(listAllCanRollID, IsLow);

    traits.Clear();
    for (std::size_t slot = 0; slot < entity->characters.size(); ++slot) {
        const CharacterData& trait = entity->characters[slot];
        // Done before the check for open traits, so a trait that waits in a closed slot cannot be
        // drawn either, and the child does not end up with the same trait twice.
        std::erase(listAllCanRollID, trait.characterID);
        if (!trait.tag_enable) continue;
        ChildChangeCharacterItem& item = traits.Add(trait);
        item.btn.SetHandler([this, slot, &item] { RollCharacter(slot, item); });
    }
    UpdateCount();
    SetActive(true);
}

bool ChildChangeCharacter::RefuseWhenUsedUp() const {
    // An allowance of 3 lets rounds 0, 1 and 2 pass and refuses at 3.
    if (curRound < Player::Instance().adjHeirloom_4008_1) return false;
    GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_ui_rollCharacterTimeOut"));
    return true;
}

void ChildChangeCharacter::RollCharacter(std::size_t slot, ChildChangeCharacterItem& item) {
    if (RefuseWhenUsedUp() || listAllCanRollID.empty()) return;
    CharacterData& trait = entity->characters[slot];
    const int drawn = Random::Pick(listAllCanRollID);
    // The old trait returns only after the draw, so a tap cannot give back what it replaces. This
    // must also precede the overwrite below, which changes trait.characterID.
    if (!IsLow(trait.characterID)) listAllCanRollID.push_back(trait.characterID);
    std::erase(listAllCanRollID, drawn);

    trait = Trait(drawn);
    // The copy from the table replaces the flags too, so the slot must be opened again.
    trait.tag_enable = true;
    entity->changed();
    ++curRound;
    UpdateCount();
    item.Show(trait);
    item.PlayChange();
}

void ChildChangeCharacter::UpdateCount() {
    txCount.SetText(
        Util::ToLanguageText("tx_code_rollCharacterSurplus", Player::Instance().adjHeirloom_4008_1 - curRound));
}
