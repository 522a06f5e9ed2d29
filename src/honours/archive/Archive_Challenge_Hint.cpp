/*
 * Fills the dialog with a challenge's picture, name and condition, greys the picture while it is
 * unreached, and shows the dialog last, once filled.
 */
#include "honours/archive/Archive_Challenge_Hint.h"

#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"

void Archive_Challenge_Hint::ShowMsg(int ID) {
    const AchievementData& challenge = AchievementDataDBModel::Require(ID);
    Img_Head.SetSprite(challenge.GetPicture());
    Img_Head.SetGrey(!AchievementCtrl::IsReached(ID));
    Text_Name.SetText(challenge.GetName());
    Text_Logy.SetText(challenge.GetCondition());
    SetActive(true);
}
