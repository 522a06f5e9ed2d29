/*
 * Fills and opens the popup for a reached honour. The texts come from language keys built from the
 * id, so 1001 reads "tx_code_achievementName1001", while the picture comes from the table row.
 */
#include "honours/achievements/AchievementHint.h"

#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/achievements/AchievementData.h"
#include "life/hints/GameHintCtrl.h"

void AchievementHint::ShowAchievementHint(int ID) {
    const std::string name = Util::ToLanguageText(Format("tx_code_achievementName{0}", ID));
    const std::string condition = Util::ToLanguageText(Format("tx_code_achievementLogic{0}", ID));
    // Throws for an id without a row, before the popup is shown.
    Img_Icon.SetSprite(AchievementDataDBModel::Require(ID).GetPicture());
    Text_desc.SetText(Util::ToLanguageText("tx_code_OnHookCheckPointAchievement", name) + "\n" + condition);
    SetActive(true);
}

void AchievementHint::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    // Called after hiding, so IsShowing is already false when the controller goes on.
    GameHintCtrl::instance->ShowHintText();
}
