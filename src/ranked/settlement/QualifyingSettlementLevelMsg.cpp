/*
 * Shows how a settled race moved the player's grade. SetMsg fills in the texts and starts
 * CountGrade, which runs the bar from the former points to the present ones and, if the level
 * changed, plays a level animation between two counts. The new state is read from QualifyCtrl, so
 * the race's points must already be applied when SetMsg is called. The OK button stays hidden
 * while this runs, and Close then hands over to the game over screen.
 */
#include "ranked/settlement/QualifyingSettlementLevelMsg.h"

#include <utility>

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "honours/HonourIds.h"
#include "honours/achievements/AchievementHint.h"
#include "life/game/GameCtrl.h"
#include "life/game_over/GameOverUIController.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/Track.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/settlement/RaceResult.h"
#include "ranked/settlement/SettlementTables.h"

namespace {

constexpr float setNumTimeInterval = 0.7F;  // seconds for all of the counting

struct LevelChangeShow {
    const char* animation;
    SoundType cue;
};

// Compares the doors first, so a fall across big levels gets the same animation as a fall within
// one. Expects two different levels, as equal ones would come out as a small step up.
LevelChangeShow ShowFor(const QualifyingSmallLevel& from, const QualifyingSmallLevel& to) {
    if (to.lvDoor < from.lvDoor) return {"QualifyLvChange_LvDown", SoundType::QualifyingLvDown};
    if (to.bigLevel == from.bigLevel) return {"QualifyLvChange_SmallUp", SoundType::QualifyingSmallLvUp};
    return {"QualifyLvChange_BigUp", SoundType::QualifyingBigLvUp};
}

// Announces the top level whenever the player climbs to it.
void DerectShowAchievement1014() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    const bool atTop = QualifyCtrl::Instance().curLv->IsTop();
    // The flag is rewritten on every call, before the return: it is armed below the top and
    // cleared at the top. A player who stays at the top is therefore told once, and one who drops
    // and climbs back is told again.
    const bool isDue = std::exchange(profile.isShowAchievement_1014, !atTop);
    if (!atTop || !isDue) return;
    GameHintCtrl::instance->achievementHint->ShowAchievementHint(HonourId::TopRank);
    profile.isCompleteAchievement_1014 = true;
}

}  // namespace

void QualifyingSettlementLevelMsg::SetMsg(const RaceResult& result, bool promoted) {
    txTitle.SetText(Util::ToLanguageText(result.curRank.comment));
    txWord.SetText(result.GetWord(*QualifyCtrl::Instance().curLv));
    SetActive(true);
    // The routine gets the level's address and a copy of the points, so it does not hold on to the
    // result itself.
    StartRoutine(CountGrade(&result.formerSmallLv, result.formerIntegral));
    if (promoted) Track::Event("rank_up", {{"new_rank", Track::RankName()}});
}

Routine QualifyingSettlementLevelMsg::CountGrade(const QualifyingSmallLevel* formerSmallLv, int formerIntegral) {
    const QualifyingSmallLevel* const curLv = QualifyCtrl::Instance().curLv;
    // The bar counts from the level's own door: 130 points in a level whose door is 100 start it
    // at 30.
    const int from = formerIntegral - formerSmallLv->lvDoor;
    const int to = QualifyCtrl::Instance().curIntegral - curLv->lvDoor;
    // Hidden until the end, so that the button cannot close the dialog in the middle of a count.
    btnOK.SetActive(false);
    grade.Show(*formerSmallLv);
    if (curLv == formerSmallLv) {
        co_await Count(curLv, from, to, setNumTimeInterval);
    } else {
        // A step up fills the old bar and a step down drains it into the new one's top; a change of more than one
        // level empties the old bar and counts the new one from nothing, whichever way it went.
        const bool oneUp = formerSmallLv->nextLv == curLv;
        const bool oneDown = curLv->nextLv == formerSmallLv;
        // With doors at 100 and 150 and an upgradeIntegral of 50, going from 130 to 165 points
        // counts 30 to 50 here and then 0 to 15 on the new level, each in 0.35 seconds. The
        // animation between them adds its own time.
        co_await Count(formerSmallLv, from, oneUp ? formerSmallLv->upgradeIntegral : 0, setNumTimeInterval / 2);
        co_await PlayBigLvUpAni(formerSmallLv);
        co_await Count(curLv, oneDown ? curLv->upgradeIntegral : 0, to, setNumTimeInterval / 2);
    }
    DerectShowAchievement1014();
    btnOK.SetActive(true);
}

Routine QualifyingSettlementLevelMsg::Count(const QualifyingSmallLevel* level, int from, int to, float seconds) {
    SoundCtrl::Play(SoundType::QualifyingSlider);
    co_await progress.Count(level, from, to, seconds);
    SoundCtrl::Stop(SoundType::QualifyingSlider);
}

Routine QualifyingSettlementLevelMsg::PlayBigLvUpAni(const QualifyingSmallLevel* formerSmallLv) {
    const LevelChangeShow show = ShowFor(*formerSmallLv, *QualifyCtrl::Instance().curLv);
    SoundCtrl::Play(show.cue);
    ani.Play(show.animation);
    // Waits for the whole animation, whose midpoint event swaps the badge, so the second count
    // runs under the new one.
    co_await Until([this] { return !ani.IsPlaying(); });
    SoundCtrl::Stop(show.cue);
}

void QualifyingSettlementLevelMsg::UpdateNewLvIcon() {
    grade.Show(*QualifyCtrl::Instance().curLv);
}

void QualifyingSettlementLevelMsg::Close() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    closed();
    GameCtrl::instance->m_GameOverUIController->SetActive(true);
}
