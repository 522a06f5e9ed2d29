/*
 * Fills the dialog with a payout's picture and amount before showing it.
 */
#include "honours/missions/DailyMissionAwardHint.h"

#include "engine/Format.h"
#include "honours/Payout.h"

void DailyMissionAwardHint::ShowDailyMissionAwardHint(const Payout& reward) {
    img.SetSprite(reward.GetPicture());
    text_Value.SetText(ToText(reward.amount));
    SetActive(true);
}
