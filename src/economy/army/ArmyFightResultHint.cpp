/*
 * Fills the result popup from one record, with sound, word and picture chosen by tag_win, and
 * leaves the full account to the shared content panel.
 */
#include "economy/army/ArmyFightResultHint.h"

#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"

void ArmyFightResultHint::ShowHint(const ArmyFightRecordData& record) {
    SoundCtrl::Play(record.tag_win ? SoundType::Army_FightWin : SoundType::Army_FightDefeat);
    txOutcome.SetText(Util::ToLanguageText(record.tag_win ? "tx_army_victory" : "tx_army_defeat"));
    icon.SetSprite(Util::ToLanguageImg(record.tag_win ? "army_victory" : "army_defeat"));
    content.Show(record, "tx_code_armyResultTitle");
    SetActive(true);
}

void ArmyFightResultHint::Close() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    // Comes last, when this popup is already hidden.
    GameHintCtrl::instance->ShowHintText();
}
