/*
 * Shows the words of a meeting; a null pFere is allowed and supplies no person.
 */
#include "family/home/FereEncounter.h"

#include "family/spouses/FerePersonBase.h"

void FereEncounter::Init(const FerePersonBase* pFere, const std::string& strWord) {
    txName.SetText(pFere ? pFere->GetName() : "");
    icon.SetSprite(pFere ? pFere->GetHalfIcon() : "");
    Show(strWord);
}
