/*
 * Drives one row of lifetime honours: the number of levels claimed, kept in the profile, picks the
 * level on show, and GetState decides whether it can be claimed. ShowMsg redraws the row from that
 * state, and BtnOnClick_Get pays the level, counts it and redraws, so the next level appears at
 * once.
 */
#include "honours/archive/Archive_AchievementBtn.h"

#include <algorithm>

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/Payout.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"
#include "honours/achievements/HonourLine.h"
#include "honours/archive/Archive_AchievementCtrl.h"
#include "online/account/DataController.h"

Archive_AchievementBtn::Archive_AchievementBtn(ui::Node* parent, std::string name, Archive_AchievementCtrl& page,
                                               const HonourLine& line)
    : Panel(parent, std::move(name)), archive_AchievementCtrl(page), line(line) {
    // The picture is that of the line's first level and stays the same as levels are claimed.
    Img_Head.SetSprite(AchievementDataDBModel::Require(line.IdOf(0)).GetPicture());
}

AchievementState Archive_AchievementBtn::GetState() const {
    if (ClaimedLevels() >= HonourLine::kLevels) return AchievementState::Done;
    // A level once announced stays claimable, though the sum of reputations can fall again.
    const AchievementData& level = CurrentLevel();
    // line.counter is a pointer to a member, so each line reads its own total from the profile; a
    // total equal to level.value is enough.
    const bool isMet =
        PlayerPrfsTools::PlayData.*line.counter >= level.value || AchievementCtrl::IsReached(level.markID);
    return isMet ? AchievementState::Award : AchievementState::unfinished;
}

void Archive_AchievementBtn::ShowMsg() {
    const AchievementData& level = CurrentLevel();
    Text_Name.SetText(level.GetName());
    Text_Msg.SetText(level.GetCondition());
    Img_Award.SetText(ToText(level.award));
    Slider_Schedule.SetRange(0, level.value);
    Slider_Schedule.SetValue(PlayerPrfsTools::PlayData.*line.counter);

    const AchievementState state = GetState();
    const bool isDone = state == AchievementState::Done;
    Slider_Schedule.SetActive(!isDone);
    Btn_Get.SetActive(state == AchievementState::Award);
    Text_NotReach.SetActive(state != AchievementState::Award);
    Text_NotReach.SetTone(isDone ? ui::Tone::Good : ui::Tone::Muted);
    Text_NotReach.SetText(
        Util::ToLanguageText(isDone ? "tx_code_AchievementFinishi_Archive" : "tx_code_AchievementNotFinishi_Archive"));
}

int& Archive_AchievementBtn::ClaimedLevels() const {
    // The reference leads into the profile, so adding to it changes the profile itself.
    return PlayerPrfsTools::PlayData.achievementLevel.*line.claimed;
}

const AchievementData& Archive_AchievementBtn::CurrentLevel() const {
    // Once all levels are claimed the count equals kLevels, one past the last index; the clamp
    // then keeps the last level on show.
    return AchievementDataDBModel::Require(line.IdOf(std::clamp(ClaimedLevels(), 0, HonourLine::kLevels - 1)));
}

void Archive_AchievementBtn::BtnOnClick_Get() {
    if (GetState() != AchievementState::Award) return;
    SoundCtrl::Play(SoundType::DateSuccess);
    // The award is read before the count goes up, because CurrentLevel would then give the next
    // level.
    const Payout award{Track::Resource::Point, CurrentLevel().award};
    ClaimedLevels() += 1;
    award.Pay("挑战");
    archive_AchievementCtrl.ShowAward(award.amount);
    ShowMsg();
    DataController::AutoUploadUserData();
}
