/*
 * Shows a candidate's row in the dating list and opens the detail when it is clicked.
 * `SetFereData` links row and candidate in both directions and must run before the other methods,
 * which use `fereData` without a null check.
 */
#include "family/dating/DateItem.h"

#include "engine/Format.h"
#include "family/dating/DateCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/sound/SoundCtrl.h"
#include "life/guides/GuidCtrl.h"

void DateItem::SetFereData(std::shared_ptr<FerePersonBase> fere) {
    fereData = std::move(fere);
    fereData->dateItem = this;
    // Visible from the meeting until the wedding; a candidate married before the list was built
    // starts hidden.
    SetActive(fereData->tag_Show && !fereData->tag_Marry);
    UpdateUI_ImgIgnore();
    ShowMsg();
}

void DateItem::ShowMsg() {
    icon.SetSprite(fereData->GetIconHead());
    txName.SetText(fereData->GetName());
    imgProperty.SetSprite(PropertyBase::GetPropertyPicture(fereData->property.GetPropertyType()));
    txProperty.SetText(fereData->property.name);
    favour.SetRange(0, FerePersonBase::kMarriedFavour);
    favour.SetValue(fereData->curGoodFeeling);
    txGoodfeeling.SetText(ToText(fereData->curGoodFeeling));
}

void DateItem::UpdateUI_ImgIgnore() {
    imgIgnore.SetActive(fereData->tag_Show && fereData->tag_ignoreMarryCondition);
}

void DateItem::OnClick() {
    SoundCtrl::Play(SoundType::Click);
    DateCtrl::instance->dateFereMsg.Init(fereData);
    GuidCtrl::instance->CheckContinue();
}
