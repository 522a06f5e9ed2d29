/*
 * Presents the outcome of the duel and leads back to the end of the life. Init switches the music
 * back, lists the beaten opponents or names the one who won at once, and notes whether all were
 * beaten; closing the window opens the retirement question and then acts on that note.
 */
#include "ranked/duel/ChallengeOverHint.h"

#include "engine/Utf8.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/HonourIds.h"
#include "honours/achievements/AchievementHint.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/retirement/EnsureGameOver.h"

BeatenOpponent::BeatenOpponent(ui::Node* parent, std::string name, const ChallengeData& opponent)
    : Panel(parent, std::move(name)) {
    imgHead.SetSprite(Util::ToLanguageImg(opponent.imghead));
    txName.SetText(Util::ToLanguageText(opponent.name));
}

void ChallengeOverHint::Init(const std::vector<ChallengeData>& opponents, std::size_t count) {
    SoundCtrl::PlayGameBg(true);
    SoundCtrl::PlayChallengeBg(false);
    // Measured against the opponents drawn, not kDuelRounds: eight beaten out of eight drawn is a
    // clean sweep, though the text reads 8/10.
    isWinAll = count == opponents.size();
    name_Text.SetText(ui::Literal(PlayerPrfsTools::PlayData.name));
    process_Text.SetText(Format("{0}/{1}", count, kDuelRounds));
    for (std::size_t i = 0; i < count; ++i) tf_Content.Add(opponents[i]);

    // With a count of 0 the first opponent is the one who won. The name is fetched whatever the
    // count, and at() throws on an empty list, so at least one opponent is required.
    const std::string first = Util::ToLanguageText(opponents.at(0).name);
    Text_FailResult.SetText(utf8::Replace(Util::ToLanguageText("tx_code_challengeText_FailResult", first), " ", ""));
    Text_FailResult.SetActive(count == 0);
    ShowWin.SetActive(count > 0);
    SoundCtrl::Play(SoundType::PopTab);
    SetActive(true);
}

void ChallengeOverHint::OnClickClose() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    GameCtrl::instance->objEnsureGameoverTab->SetActive(true);
    TryShowAward_1013();
}

// isCompleteChallenge is set without a look at its old value, and saved at once so that it
// outlasts this life.
void ChallengeOverHint::TryShowAward_1013() const {
    if (!isWinAll) return;
    GameHintCtrl::instance->achievementHint->ShowAchievementHint(HonourId::Duel);
    PlayerPrfsTools::PlayData.isCompleteChallenge = true;
    PlayerPrfsTools::SaveUserData();
}
