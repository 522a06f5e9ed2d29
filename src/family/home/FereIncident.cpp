/*
 * Finds the spouses who are annoyed this year, lets the player pay to pacify them and settles what
 * the others do. CheckFereIncident fills listFere, and Init then builds a row for each. A payment
 * sets tag_pacify on the shared person, and Ignore rolls the divorces of those without it. The
 * popup that follows reads the outcome from tag_pacify and tag_Marry, so it has to come after the
 * rolls; the shared pointers in listFere keep those who left alive until they are named.
 */
#include "family/home/FereIncident.h"

#include <algorithm>

#include "family/home/FereCtrl.h"
#include "family/spouses/FamilyRules.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/mood/MoodEventCtrl.h"

FereIncidentItem::FereIncidentItem(ui::Node* parent, std::string name, FereIncident& owner,
                                   std::shared_ptr<FerePersonBase> fere)
    : Panel(parent, std::move(name)), incident(owner), fereData(std::move(fere)) {
    icon.SetSprite(fereData->GetIconHead());
    txName.SetText(fereData->GetName());
}

void FereIncidentItem::UpdateUI() {
    const double cost = fereData->GetAnnoyMoney();
    const bool pacified = fereData->tag_pacify;
    hasPacify.SetActive(pacified);
    btnPacify.SetActive(!pacified);
    btnPacify.SetInteractable(Player::Instance().money >= cost);
    txCost.SetText(pacified ? "" : Util::ToLanguageText("tx_code_pacifyCost", NumConverFunTool::UnitConverMOB(cost)));
}

void FereIncidentItem::Pacify() {
    Player& player = Player::Instance();
    if (const double cost = fereData->GetAnnoyMoney(); player.money >= cost) {
        player.money -= cost;
        fereData->tag_pacify = true;
    }
    // The whole dialog is redrawn, not just this row: paying 60 out of 100 leaves 40, so a row
    // that costs 50 must now disable its button.
    incident.UpdateUI();
    SoundCtrl::Play(SoundType::CostMoney);
}

// Expects the divorces to be settled already: tag_Marry still set means that the spouse stayed.
// Those who stayed are told first, whatever their order in the list.
void FereAfterIncident::Init(const std::vector<std::shared_ptr<FerePersonBase>>& listFere) {
    std::string stayed;
    std::string left;
    for (const auto& fere : listFere) {
        if (fere->tag_pacify) continue;
        if (fere->tag_Marry) {
            stayed += Util::ToLanguageText("tx_code_fereWasPacified", fere->GetName()) + "\n";
        } else {
            const std::string children = fere->GetChildNames(true);
            // The second wording is used when there are children to name.
            const char* key = children.empty() ? "tx_code_fereDecideToDivorce" : "tx_code_fereDecideToDivorce2";
            left += Util::ToLanguageText(key, fere->GetName(), children) + "\n";
        }
    }
    Show(stayed + left);
}

FereIncident::FereIncident(ui::Node* parent, std::string name)
    : Dialog(parent, std::move(name)), fereAfterIncident(parent->Spawn<FereAfterIncident>("fereAfterIncident")) {}

void FereIncident::CheckFereIncident() {
    Player& player = Player::Instance();
    // Last year's list and hint flag are cleared before the early return, so a family that has
    // shrunk below two shows no old incident.
    listFere.clear();
    GameHintCtrl::instance->tag_fereAnnoy = false;
    if (player.listFere.size() < 2) return;

    for (const auto& fere : player.listFere) {
        // Reset for every spouse, annoyed or not, so a gift keeps the peace only until the next
        // check.
        fere->tag_pacify = false;
        if (fere->IfAnnoy()) listFere.push_back(fere);
    }
    if (listFere.empty()) {
        // A family of two or more with nobody annoyed adds its bonus once.
        GameDataController::nextYearMoodSum += MoodEventCtrl::fereIncidentAdd;
        return;
    }
    GameHintCtrl::instance->tag_fereAnnoy = true;
    player.tag_fereIncidentHappen = true;
    ++GameDataController::Instance().fereIncident;
    // The mood changes by fereIncidentSub for each annoyed spouse, so three of them count three
    // times. Pacifying them later does not alter this sum.
    GameDataController::nextYearMoodSum += MoodEventCtrl::fereIncidentSub * static_cast<int>(listFere.size());
}

void FereIncident::Init() {
    const bool male = PlayerPrfsTools::PlayData.fereSex == Sex::Male;
    bg.SetSprite(Util::ToLanguageImg(male ? "fere_quarrel_male" : "fere_quarrel_female"));
    txAside.SetText(Util::ToLanguageText(male ? "tx_ui_fereIncidentTip1_male" : "tx_ui_fereIncidentTip1"));
    listItem.Clear();
    for (const auto& fere : listFere) listItem.Add(*this, fere);
    UpdateUI();
    SetActive(true);
}

void FereIncident::UpdateUI() {
    for (FereIncidentItem* row : listItem.Rows()) row->UpdateUI();
    // all_of is also true for an empty list, so a dialog without rows would count as finished.
    tag_finish = std::all_of(listFere.begin(), listFere.end(), [](const auto& fere) { return fere->tag_pacify; });
    txTip2.SetText(Util::ToLanguageText(tag_finish ? "tx_ui_fereHappy" : "tx_ui_fereIncidentTip2"));
    btnIgnore.SetText(Util::ToLanguageText(tag_finish ? "tx_ui_continue" : "tx_ui_fereIgnore"));
    // Closing rolls no divorce, so it must be no way around one.
    btnClose.SetActive(tag_finish);
}

// Also serves as the continue button once everyone is pacified; the loop then skips them all and
// no divorce is rolled.
void FereIncident::Ignore() {
    Player& player = Player::Instance();
    for (const auto& fere : listFere) {
        if (fere->tag_pacify) continue;
        ++fere->notPacifyTime;
        // The loop walks this dialog's own list, so removing someone from the player's list does
        // not disturb it.
        if (fere->IfDivorceWhenAnnoy()) player.AddOrRemoveFere(fere, false);
    }
    // Comes before the redraw below, whose slots take their order from listFereCombine and
    // tag_combine.
    player.CombineFere();
    player.UpdateFereSkillMul();
    GameCtrl::instance->fereCtrl->HideMsg();  // the room left open may be that of one who has gone
    GameCtrl::instance->fereCtrl->UpdateUI();
    GameHintCtrl::instance->EnsureChildAskJobHint();

    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    if (tag_finish) {
        GameHintCtrl::instance->ShowHintText();
    } else {
        // Somebody was ignored, so the outcome is told in place of the next hint.
        fereAfterIncident.Init(listFere);
    }
}

void FereIncident::OnClickClose() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}
