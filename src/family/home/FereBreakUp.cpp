/*
 * Asks for the fingerprint, carries out the divorce at once, and leaves the pressed print on view
 * for a second before closing this dialog and the spouse's details.
 */
#include "family/home/FereBreakUp.h"

#include "family/home/FereCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

namespace {
constexpr float btnPressShowTime = 1;  // seconds
}

void FereBreakUp::Init(std::shared_ptr<FerePersonBase> ferePersonBase) {
    curPerson = std::move(ferePersonBase);
    const std::string children = curPerson->GetChildNames(false);
    txTitle.SetText(
        Util::ToLanguageText(children.empty() ? "tx_ui_fereBreakUpContent" : "tx_ui_fereBreakUpContent2", children));
    // Needed on each opening, because a former divorce left both buttons disabled.
    ShowFingerPrint(false);
    SetActive(true);
}

void FereBreakUp::BreakUp() {
    Player& player = Player::Instance();
    curPerson->Divorce();
    player.AddOrRemoveFere(curPerson, false);
    // The totals are worked out again only after the spouse has left the player's list.
    player.CombineFere();
    player.UpdateFereSkillMul();
    GameCtrl::instance->fereCtrl->UpdateUI();
    SoundCtrl::Play(SoundType::FereBreakUp);
    ShowFingerPrint(true);
    After(btnPressShowTime, [this] {
        SetActive(false);
        GameCtrl::instance->fereCtrl->HideMsg();
    });
}

void FereBreakUp::ShowFingerPrint(bool pressed) {
    btnBreakUpPress.SetSprite(Util::ToLanguageImg(pressed ? "fere_fingerprint_1" : "fere_fingerprint_0"));
    // Both buttons are locked during the delay, so a second tap cannot repeat the divorce.
    btnBreakUpPress.SetInteractable(!pressed);
    btnClose.SetInteractable(!pressed);
}
