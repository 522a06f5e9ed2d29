/*
 * Announces a birth and turns the newborns into members of the family once they are named. Init
 * makes a row for each child in the parent's listChild_Borning. AffirmName checks the inputs in
 * two passes, and only when both succeed does it store the names and enter the children in the
 * family's lists. A failed check leaves the dialog open and the children as they were.
 */
#include "family/children/ChildSetName.h"

#include "engine/Utf8.h"
#include "family/children/ChildCtrl.h"
#include "family/home/FamilyCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/text/Typeface.h"
#include "foundation/util/Util.h"
#include "honours/HonourIds.h"
#include "honours/missions/DailyMissionState.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

namespace {

constexpr std::size_t kLongestName = 6;

}  // namespace

ChildSetNameItem::ChildSetNameItem(ui::Node* parent, std::string name, std::shared_ptr<ChildEntity> child,
                                   std::shared_ptr<ChildEntity> twin)
    : Panel(parent, std::move(name)), entity(std::move(child)) {
    // The parameter child has been moved from, so the body goes through entity. The parameter name
    // is the panel's; the child's is entity->name.
    imgBaby.SetSprite(Util::ToLanguageImg(entity->sex == Sex::Female ? "child_baby_girl" : "child_baby_boy"));
    txSex.SetText(entity->GetSexName());
    iFd.SetCharacterLimit(kLongestName);
    iFd.SetText(entity->name);
    options.Init(entity, std::move(twin));
}

void ChildSetNameItem::RollName() {
    SoundCtrl::Play(SoundType::Click);
    // The proposal goes straight into the child and replaces what was typed. Typed text, by
    // contrast, reaches the child only in AffirmName.
    entity->SetName();
    iFd.SetText(entity->name);
}

void ChildSetName::Init(std::shared_ptr<FerePersonBase> parent) {
    fere = std::move(parent);
    const auto& born = fere->listChild_Borning;
    const bool twins = born.size() == 2;
    newborns.Clear();
    // With two children 1 - i is the other one: row 0 gets child 1 and row 1 gets child 0. A
    // single child gets null for its twin.
    for (std::size_t i = 0; i < born.size(); ++i) newborns.Add(born[i], twins ? born[1 - i] : nullptr);
    txTitle.SetText(Util::ToLanguageText("tx_code_hasChild", GetSexWords()));
    txFereName.SetText(fere->GetName());
    icon.SetSprite(fere->GetHalfIcon());
    SetActive(true);
    if (twins) DailyMissionState::Instance().DailyMissionExecute(HonourId::Twins);

    StatsSDKInit::SendEvent("user_HasChild");
    SoundCtrl::Play(SoundType::HasChild);
    Track::LifeEvent("user_HasChild");
}

std::string ChildSetName::GetSexWords() const {
    const auto& born = fere->listChild_Borning;
    // The texts cover one or two children. A boy and a girl give a count of 1 and so
    // tx_code_child_4; two girls give tx_code_child_3.
    const auto girls = std::ranges::count(born, Sex::Female, &ChildEntity::sex);
    if (born.size() == 1) return Util::ToLanguageText(girls == 0 ? "tx_code_child_0" : "tx_code_child_1");
    return Util::ToLanguageText(girls == 0 ? "tx_code_child_2" : girls == 2 ? "tx_code_child_3" : "tx_code_child_4");
}

void ChildSetName::AffirmName() {
    const auto items = newborns.Rows();
    // A name of blanks is no name: such an input is emptied, so that the player sees what is missing.
    bool unnamed = false;
    for (ChildSetNameItem* item : items) {
        if (!utf8::Trim(item->iFd.GetText()).empty()) continue;
        unnamed = true;
        item->iFd.SetText("");
    }
    if (unnamed) {
        GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_child_CallName"), SoundType::ClickFail);
        return;
    }
    bool undrawable = false;
    // The loop goes on after a failure, so that all undrawable names are marked at once. The input
    // is emptied because a placeholder shows only in an empty field.
    for (ChildSetNameItem* item : items) {
        if (Typeface::CanDraw(item->iFd.GetText())) continue;
        undrawable = true;
        item->iFd.SetText("");
        item->iFd.SetPlaceholder(Util::ToLanguageText("tx_code_childNameUndrawable"));
    }
    if (undrawable) return SoundCtrl::Play(SoundType::ClickFail);

    SoundCtrl::Play(SoundType::Click);
    GameCtrl& game = *GameCtrl::instance;
    for (const ChildSetNameItem* item : items) {
        // The order matters. The new row reads the name once, in its constructor, and CreateItem
        // then shows the size of allChild, so both must be up to date before it is called.
        item->entity->name = item->iFd.GetText();
        fere->listChild_Growing.push_back(item->entity);
        game.childCtrl->allChild.push_back(item->entity);
        game.childShow->CreateItem(item->entity);
    }
    // Init takes two entries in this list for twins. One child left here would be paired with the
    // next one born.
    fere->listChild_Borning.clear();
    game.familyCtrl->ShowChildRedPoint();
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}
