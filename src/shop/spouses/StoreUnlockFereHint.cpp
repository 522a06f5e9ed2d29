/*
 * Fills the popup for a spouse just unlocked, with the spouse's name worked into the row's
 * translated explanation, and then shows it.
 */
#include "shop/spouses/StoreUnlockFereHint.h"

#include "family/spouses/FerePersonBase.h"
#include "foundation/util/Util.h"
#include "shop/store/StoreData.h"

void StoreUnlockFereHint::Show(const FerePersonBase& ferePersonBase, const StoreData& curFereData) {
    imgFere.SetSprite(ferePersonBase.GetIcon());
    textName.SetText(ferePersonBase.GetName());
    textDes.SetText(Util::ToLanguageText(curFereData.explain, ferePersonBase.GetName()));
    SetActive(true);
}
