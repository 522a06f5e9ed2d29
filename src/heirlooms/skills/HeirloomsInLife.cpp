/*
 * Runs the heirlooms' dialogs during a life: the trial offer, its confirmation, and the notice
 * that a skill has acted. `CheckTasteHeirloom` picks the trial and raises the shared
 * `tag_heirloomTaste`, `Init` builds the heirloom, and `Choose` or `Cancel` starts the skills that
 * waited. Whichever dialog closes last has to hand control back to the popup queue.
 */
#include "heirlooms/skills/HeirloomsInLife.h"

#include <map>

#include "economy/industry/IndustryCtrl.h"
#include "family/dating/DateCtrl.h"
#include "family/dating/DateItem.h"
#include "family/home/FamilyCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "heirlooms/skills/HeirloomSkill.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace {

// The trial heirloom, by the number of lives that have ended.
const std::map<int, int> kTrials{{1, 4006}, {4, 4005}, {7, 4003}};
constexpr int kTrialStar = 4;

// Both calls return early while `tag_heirloomTaste` is set, so the tag has to be down before the
// offer is answered.
void ShowAndActHeirloom() {
    GameCtrl::instance->heirloomShow_Game->Init();
    HeirloomSkill::ActEquipNotImdSkill();
}

// Harmony was held back while the dating pool and the first marriage were made, so they are brought into it now.
void ReactSkill_4007() {
    HeirloomSkill::ActEquipNotImdSkill_independently(HeirloomSkill::kHarmony);
    DateCtrl& dating = *DateCtrl::instance;
    // The call above returns nothing, so the tag tells whether harmony is on.
    if (!dating.tag_harmoney) return;
    // Types are rolled anew before the spouses are moved and combined, and the texts are redrawn
    // last so that they show the outcome.
    for (const auto& [id, fere] : dating.dicFere) fere->property.RollType();
    Player::Instance().AllFereMoveToHarmoneyList();
    Player::Instance().CombineFere();
    for (DateItem* item : dating.GetShowFere()) item->ShowMsg();
    GameCtrl::instance->fereCtrl->UpdateUI();
}

}  // namespace

void HeirloomShow_Game::Init() {
    // The list waits for the answer, since `Choose` may replace the active heirlooms.
    // `ShowAndActHeirloom` calls this again afterwards.
    if (GameHintCtrl::instance->tag_heirloomTaste) return;
    rows.Clear();
    for (const auto& heirloom : HeirloomCtrl::Instance().dicEquipEntity) rows.Add().Show(heirloom.get());
    GameCtrl::instance->familyCtrl->tabHeirloom.objRedPoint.SetActive(!rows.Empty());
}

void HeirloomHint_Game::Init(const HeirloomHintEvent& hintEvent) {
    heirloomID = hintEvent.entity->oriData.ID;
    card.Show(hintEvent.entity.get());
    if (!utf8::Trim(hintEvent.words).empty()) card.SetSkillText(hintEvent.words);
    SetActive(true);
}

void HeirloomHint_Game::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    // The person drawn by `DrawAcquaintance` is brought in only when the popup closes.
    if (DateCtrl& dating = *DateCtrl::instance;
        heirloomID == HeirloomSkill::kEarlyAcquaintance && dating.rollFereTemp) {
        dating.rollFereTemp->CheckAppearCondition();
        dating.ShowNoneText();
    }
    IndustryCtrl& industries = *GameCtrl::instance->industryCtrl;
    // Returning here keeps the queue from being run twice.
    if (heirloomID == HeirloomSkill::kFreeUpgrade && industries.tag_needToShowADAni)
        return industries.PlayAni_AD();  // which runs the queue
    GameHintCtrl::instance->ShowHintText();
}

void HeirloomTaste_After::Init(const HeirloomEntity& heirloom) {
    card.Show(&heirloom);
    txContent.SetText(Util::ToLanguageText("tx_heirloom_tasteAfter", heirloom.oriData.GetName()));
    SetActive(true);
}

void HeirloomTaste_After::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}

void HeirloomTaste::CheckTasteHeirloom() {
    // Only an exact match makes an offer: with 4 lives ended, the fifth life offers 4005, while 5
    // finds nothing.
    const auto trial = kTrials.find(TruncateToInt(PlayerPrfsTools::PlayData.allRound));
    if (trial == kTrials.end() || GameDataController::Instance().tag_actDrama) return;
    targetID = trial->second;
    GameHintCtrl::instance->tag_heirloomTaste = true;
}

void HeirloomTaste::Init() {
    const HeirloomSave record{
        .ID = targetID, .markID = -1, .tag_equip = true, .quality = HeirloomQuality::SSR, .star = kTrialStar};
    // The row is dereferenced unchecked, so each id in `kTrials` has to be in the heirloom table.
    // The entity acts only once `Choose` makes it active.
    pEntity = std::make_shared<HeirloomEntity>(*HeirloomDataDBModel::Find(targetID), record);
    card.Show(pEntity.get());
    txContent.SetText(Util::ToLanguageText("tx_code_heirloomTaste", pEntity->oriData.GetName()));
    SetActive(true);
}

void HeirloomTaste::Choose() {
    SoundCtrl::Play(SoundType::Click);
    // Replaces the whole list before the skills start, so the trial acts alone. The queue goes on
    // when `after` is closed.
    HeirloomCtrl::Instance().dicEquipEntity = {pEntity};
    ShowAndActHeirloom();
    SetActive(false);
    after.Init(*pEntity);
}

void HeirloomTaste::Cancel() {
    SoundCtrl::Play(SoundType::Close);
    // `AreHeldBack` refuses both skills while the offer stands, and `ShowAndActHeirloom` covers
    // neither an instant nor an independent one. `Choose` can do without them, as neither is in
    // `kTrials`.
    HeirloomSkill::ActEquipImdSkill(HeirloomSkill::kEarlyAcquaintance);
    ReactSkill_4007();
    ShowAndActHeirloom();
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}
