/*
 * Shows one honour and tells its condition on a tap. Init has to come first, because the colour
 * and the tap read the row it stores; that row must outlive the cell.
 */
#include "honours/achievements/AchievementShowItem.h"

#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"
#include "life/hints/GameHintCtrl.h"
#include "life/hints/MainHintCtrl.h"

void AchievementShowItem::Init(const AchievementData& pAchievementData) {
    achievementData = &pAchievementData;
    icon.SetSprite(achievementData->GetPicture());
    txName.SetText(achievementData->GetName());
    // A one-life challenge hides its number, though the text is still set.
    txCount.SetActive(!achievementData->tag_singleRound);
    txCount.SetText(NumConverFunTool::UnitConverMOB(achievementData->value));
}

void AchievementShowItem::UpdateColour() {
    icon.SetGrey(!AchievementCtrl::IsReached(achievementData->markID));
}

void AchievementShowItem::OnClick() {
    SoundCtrl::Play(SoundType::Click);
    // The game's hint controller takes the message if there is one, otherwise the main menu's
    // does.
    GameHintCtrl::instance ? ShowLogic_Game() : ShowLogic();
}

void AchievementShowItem::ShowLogic() const {
    MainHintCtrl::instance->Tell(achievementData->GetCondition());
}

void AchievementShowItem::ShowLogic_Game() const {
    const std::string heading = "<color=#EE6D3AFF>" + achievementData->GetName() + "</color>\n";
    // The coloured name is left out while the condition is hidden.
    GameHintCtrl::instance->Tell((achievementData->tag_showLogic ? heading : "") + achievementData->GetCondition());
}
