/*
 * Plays cues and music through SoundCtrl and compares what the audio fixture recorded:
 * audio.played for single cues, audio.looping for background tracks. The switches for effects and
 * for music are flipped between the calls.
 */
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/sound/SoundDBModel.h"
#include "support/EngineTest.h"

namespace {
using Sounds = EngineTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Sounds, EveryRowOfTheTableIsACueAndACueWithoutARowClicks) {
    for (const Sound& row : SoundDBModel::Instance().GetList())
        EXPECT_TRUE(ParseSoundType(row.SoundName)) << row.SoundName;
    SoundCtrl::Play(SoundType::None);
    EXPECT_THAT(audio.played, ElementsAre("Sound/Click"));
}

TEST_F(Sounds, ADelayedCueAsksTheSwitchOnceAndCanBeCancelled) {
    SoundCtrl::Play(SoundType::Merry, 1);
    SoundCtrl::StopAllDelay();
    // Tea is queued before the switch goes off and still sounds a second later; Wine is asked for
    // afterwards and is dropped, delayed or not.
    SoundCtrl::Play(SoundType::Tea, 1);
    SoundCtrl::OpenOrStopSound(false);
    SoundCtrl::Play(SoundType::Wine);
    SoundCtrl::Play(SoundType::Wine, 1);
    Wait(2);
    EXPECT_THAT(audio.played, ElementsAre("Sound/Tea"));

    // Emptying the profile in memory first makes the reload bring back what was stored, not what
    // the call above left behind.
    PlayerPrfsTools::PlayData = {};
    PlayerPrfsTools::GetUserData();
    EXPECT_FALSE(PlayerPrfsTools::PlayData.tag_Sound) << "the switch was saved";
}

TEST_F(Sounds, MusicFollowsTheSceneAndTheSpeedUpLoopTheEffectsSwitch) {
    SoundCtrl::PlayMainBg(true);
    SoundCtrl::PlayHookSpeedBg(true);
    EXPECT_THAT(audio.looping, ElementsAre("Sound/HookDuringSpeed"));
    SoundCtrl::PlayHookSpeedBg(false);
    EXPECT_THAT(audio.looping, ElementsAre("Sound/BgmMain"));

    SoundCtrl::OpenOrStopSound(false);
    SoundCtrl::PlayHookSpeedBg(true);
    EXPECT_THAT(audio.looping, ElementsAre("Sound/BgmMain"));

    SoundCtrl::OpenOrStopBgSound(false);
    SoundCtrl::PlayGameBg(true);
    EXPECT_THAT(audio.looping, IsEmpty());
    SoundCtrl::OpenOrStopBgSound(true);
    EXPECT_THAT(audio.looping, ElementsAre("Sound/BgmGame"));
}
}  // namespace
