/*
 * Shows a challenge's picture and name, set once when the cell is built, and opens the hint dialog
 * on a click.
 */
#include "honours/archive/Archive_ChallengeBtn.h"

#include "foundation/sound/SoundCtrl.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"
#include "honours/archive/Archive_Challenge_Hint.h"
#include "life/hints/MainHintCtrl.h"

Archive_ChallengeBtn::Archive_ChallengeBtn(ui::Node* parent, std::string name, const AchievementData& challenge)
    : Panel(parent, std::move(name)), ID(challenge.markID) {
    Img_Head.SetSprite(challenge.GetPicture());
    Text_Msg.SetText(challenge.GetName());
}

void Archive_ChallengeBtn::OnShown() {
    // Asked again at each showing, since the challenge may have been reached after the cell was
    // built.
    Img_Head.SetGrey(!AchievementCtrl::IsReached(ID));
}

void Archive_ChallengeBtn::OnClick() const {
    SoundCtrl::Play(SoundType::PopTab);
    MainHintCtrl::instance->archive_Challenge_Hint->ShowMsg(ID);
}
