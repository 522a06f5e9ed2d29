/*
 * Draws one general's slot, with either a plus sign or the general's portrait and name, and plays
 * the unveiling after a draw.
 */
#include "economy/army/ArmyFightAsk_GeneralItem_UI.h"

#include "economy/army/ArmyTables.h"
#include "foundation/util/Util.h"

void ArmyFightAsk_GeneralItem_UI::UpdateUI(bool open, const GeneralData* general) {
    SetActive(open);
    imgPlus.SetActive(general == nullptr);
    objMsg.SetActive(general != nullptr);
    // The old portrait may stay as it is, since objMsg is hidden.
    if (!general) return;
    bg.SetSprite(Util::ToLanguageImg("general_backdrop"));
    bg.SetTint(general->GetQualityColor());
    icon.SetSprite(Util::ToLanguageImg(general->iconName));
    txName.SetText(general->GetColorName());
}

void ArmyFightAsk_GeneralItem_UI::ShowAni() {
    // Raised before the animation starts, whose event at its end lowers it again.
    objAniMask.SetActive(true);
    ani.Play(kUnveiling);
}
