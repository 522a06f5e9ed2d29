/*
 * Runs the duel from a single button: the first tap draws the opponents, and a tap then either
 * starts the next comparison or, after a loss or the last win, passes the list and the win count
 * to the result window. The animation that DoNextChallenge plays calls UpdateResult and Celebrate
 * and brings the button back at its end, so successCount has settled before the next tap.
 */
#include "ranked/duel/ChallengeCtrl.h"

#include <utility>

#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

namespace {

// The opponents from this id on each have a cue of their own.
constexpr int kFirstOpponent = 1001;

// ID 1003 gives index 2 and so the third cue; an ID below 1001 or above 1010 gets the first. The
// cues must follow one another in SoundType.
SoundType GetSound(int ID) {
    const int index = ID - kFirstOpponent;
    if (index < 0 || index >= kDuelRounds) return SoundType::Challenge_1001;
    return static_cast<SoundType>(static_cast<int>(SoundType::Challenge_1001) + index);
}

}  // namespace

ChallengeCtrl::ChallengeCtrl(ui::Node* parent, std::string name, ChallengeOverHint& overHint)
    : Dialog(parent, std::move(name)), m_OverHint(overHint) {}

void ChallengeCtrl::OnShown() {
    SoundCtrl::PlayGameBg(false);
    SoundCtrl::PlayChallengeBg(true);
}

void ChallengeCtrl::OnClickBegin() {
    if (!std::exchange(isPlay, true)) {
        m_ItmeList = ChallengeDataDBModel::Instance().GetFactList(kDuelRounds);
        StatsSDKInit::SendEvent("doChallenge");
        Track::LifeEvent("doChallenge");
    }
    // m_Detail counts as won before the first comparison, which lets the first tap through. The
    // list's size is the limit, since the draw may yield fewer than kDuelRounds.
    if (m_Detail.IsWin() && successCount < m_ItmeList.size()) return DoNextChallenge();

    SoundCtrl::Stop(lastSound);
    SetActive(false);
    m_OverHint.Init(m_ItmeList, successCount);
}

void ChallengeCtrl::DoNextChallenge() {
    const ChallengeData& opponent = m_ItmeList.at(successCount);
    Click_Begin.SetActive(false);
    m_Detail.DoChallenge(opponent);
    m_Ani.Play("DoChallengeAni");
    SoundCtrl::Stop(std::exchange(lastSound, GetSound(opponent.ID)));
    SoundCtrl::Play(lastSound);
    SoundCtrl::Play(SoundType::HeirloomAppear);
}

void ChallengeCtrl::UpdateResult() {
    m_Detail.UpdateResult();
    if (m_Detail.IsWin()) ++successCount;
}

void ChallengeCtrl::Celebrate() {
    m_Detail.TryShowWinningStreak(static_cast<int>(successCount));
    SoundCtrl::Play(SoundType::MoneyRain2);
}
