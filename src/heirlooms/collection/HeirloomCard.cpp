/*
 * Fills the card from an heirloom's kind and saved star, or hides its contents and zeroes the
 * grade for null.
 */
#include "heirlooms/collection/HeirloomCard.h"

#include "foundation/util/Util.h"
#include "heirlooms/collection/HeirloomCtrl.h"

void HeirloomCard::Show(const HeirloomEntity* heirloom) {
    objHeirloom.SetActive(heirloom != nullptr);
    starLv.SetValue(heirloom ? static_cast<int>(heirloom->oriData.quality) : 0);
    if (!heirloom) return;
    const HeirloomData& kind = heirloom->oriData;
    icon.SetSprite(Util::ToLanguageImg(kind.iconName));
    txName.SetText(kind.GetName());
    txStory.SetText(Util::ToLanguageText(kind.story));
    txSkill.SetText(heirloom->GetSpecialWord());
    // Counts from one: star 0 with a limit of 5 lights 1 of 6.
    stars.SetRange(0, kind.starLimit + 1);
    stars.SetValue(heirloom->saveData.star + 1);
}
