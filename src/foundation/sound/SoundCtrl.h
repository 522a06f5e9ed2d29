#pragma once

#include <map>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Singleton.h"
#include "foundation/sound/SoundType.h"

// Plays the cues and the music, as far as the profile's two switches allow.
class SoundCtrl : public SingletonMono<SoundCtrl> {
public:
    using SingletonMono::SingletonMono;

    // Makes a source for every row of the sound table, once. The first cue does it if start-up has not.
    static void Init();

    // Cues. A delayed cue sounds if effects were on when it was asked for.
    static void Play(SoundType type);
    static void Play(SoundType type, float delayTime);
    static void Play(SoundType type, SoundType stopType);
    static void Play(SoundType type, const std::vector<SoundType>& listStopType);
    static void Stop(SoundType type);
    static void StopAllDelay();
    // That of `Click` for a cue without a row.
    static AudioSource& GetAudioSource(SoundType type);

    // Music. `CtrlBgState` starts or stops whichever belongs to the scene.
    static void PlayMainBg(bool ifPlay);
    static void PlayGameBg(bool ifPlay);
    static void CtrlBgState(bool ifPlay);
    // The loop of the port's speed-up and of the duel, which obeys the effects switch.
    static void PlayHookSpeedBg(bool ifPlay);
    static void PlayChallengeBg(bool ifPlay);

    // The switches; each saves the profile.
    static void OpenOrStopSound(bool tag);
    static void OpenOrStopBgSound(bool tag);

private:
    enum class BgState { None, Main, Game };

    BgState bg_sate = BgState::None;
    std::map<SoundType, AudioSource> dicSound;
};
