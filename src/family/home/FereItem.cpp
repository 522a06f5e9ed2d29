/*
 * Ties a slot to one spouse, draws it and opens the detail on a click. Init needs a spouse that is
 * not null, while Clear is the way to empty a slot.
 */
#include "family/home/FereItem.h"

#include "family/home/FamilyCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "life/game/GameCtrl.h"

void FereItem::Init(std::shared_ptr<FerePersonBase> ferePersonBase) {
    fereData = std::move(ferePersonBase);
    icon.SetSprite(fereData->GetIconHead());
    txName.SetText(fereData->GetName());
    imgProperty.SetSprite(PropertyBase::GetPropertyPicture(fereData->property.GetPropertyType()));
    txProperty.SetText(fereData->property.name);
    stars.SetValue(fereData->curSkillLevel - 1);
    imgConbine.SetActive(fereData->tag_combine);
    objRedPoint.SetActive(fereData->tag_showListItemRedPoint);
    btn.SetActive(true);
}

void FereItem::Clear() {
    fereData = nullptr;
    btn.SetActive(false);
}

void FereItem::ShowFamilyFereMsg() {
    FamilyCtrl& family = *GameCtrl::instance->familyCtrl;
    family.fereCtrl.ShowFamilyFereMsg(fereData);
    // Kept on the person, not just in the slot, so the next redraw does not bring the point back.
    fereData->tag_showListItemRedPoint = false;
    objRedPoint.SetActive(false);
    family.HideFereRedPoint();
}
