/*
 * Draws one leaf and plays its upgrade. A tap opens the shared upgrade sheet; `PlayUpgrade` blocks
 * the panel until `Ani_After` frees it and redraws.
 */
#include "heirlooms/talents/TalentItem.h"

#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/talents/TalentData.h"
#include "heirlooms/talents/TalentShow.h"

TalentItem::TalentItem(ui::Node* parent, std::string name, TalentShow& show, TalentData& leaf)
    : Panel(parent, std::move(name)), talentData(leaf), show(show) {}

void TalentItem::UpdateUI() {
    icon.SetSprite(Util::ToLanguageImg(talentData.iconPath));
    icon.SetGrey(talentData.IsLocked());
    // Grey here means no level yet, so an open leaf can have a coloured icon on a grey button.
    btn.SetGrey(talentData.curLevel == 0);
    txName.SetText(Util::ToLanguageText(talentData.name));
    txLevel.SetText(ToText(talentData.curLevel));
    sdLevel.SetRange(0, talentData.maxLv);
    sdLevel.SetValue(talentData.curLevel);
    objLock.SetActive(talentData.IsLocked());
    objLink.SetActive(talentData.formerLeaf != nullptr);
}

void TalentItem::ShowUpdateTab() {
    show.talentUpGradeTab.Init(*this);
    SoundCtrl::Play(SoundType::Click);
}

void TalentItem::PlayUpgrade() {
    show.objAniMask.SetActive(true);
    ani.Play("TalentUpgrade");
}

void TalentItem::Ani_After() {
    show.objAniMask.SetActive(false);
    // The whole panel is redrawn, because a first level also unlocks the next leaf.
    show.UpdateUI();
    TalentUpGradeTab::CheckUnlock();
}
