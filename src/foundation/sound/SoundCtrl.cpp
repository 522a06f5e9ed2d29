/*
 * Keeps one audio source for each sound type and plays it as the profile's switches allow. Cues
 * pass through `GetAudioSource`, which fills the map on first use. `bg_sate` remembers which
 * scene's music was last asked for, so that the music switch and `CtrlBgState` act on the right
 * tune.
 */
#include "foundation/sound/SoundCtrl.h"

#include "engine/Log.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundDBModel.h"
#include "port/screen/HookUICtrl.h"

namespace {
constexpr float kMainMusicVolume = 0.5F;
constexpr float kGameMusicVolume = 0.3F;

bool EffectsOn() {
    return PlayerPrfsTools::PlayData.tag_Sound;
}

bool MusicOn() {
    return PlayerPrfsTools::PlayData.tag_BgSound;
}

void StartOrStop(SoundType type, bool ifPlay) {
    const AudioSource& source = SoundCtrl::GetAudioSource(type);
    ifPlay ? source.Play() : source.Stop();
}
}  // namespace

void SoundCtrl::Init() {
    auto& sources = Instance().dicSound;
    // A filled map is the sign that this has run; the lines after the loop add entries even if the
    // table is empty.
    if (!sources.empty()) return;
    for (const Sound& row : SoundDBModel::Instance().GetList()) {
        if (const auto type = ParseSoundType(row.SoundName)) {
            sources[*type].clip = SoundDBModel::GetSoundPath(row.SoundName);
        } else {
            Log::Debug("enum无此名称：" + row.SoundName);
        }
    }
    // Indexing creates the entry if the table had no row for it, so these types do not fall back
    // to `Click`.
    sources[SoundType::BgmMain].loop = sources[SoundType::BgmGame].loop = true;
    sources[SoundType::HookDuringSpeed].loop = true;
    sources[SoundType::BgmMain].volume = kMainMusicVolume;
    sources[SoundType::BgmGame].volume = kGameMusicVolume;
}

AudioSource& SoundCtrl::GetAudioSource(SoundType type) {
    Init();
    auto& sources = Instance().dicSound;
    // Testing first keeps an unknown type from being added to the map as a source without a clip.
    return sources[sources.contains(type) ? type : SoundType::Click];
}

void SoundCtrl::Play(SoundType type) {
    if (EffectsOn()) GetAudioSource(type).Play();
}

void SoundCtrl::Play(SoundType type, float delayTime) {
    // The switch is read now, not when the delay ends, so turning effects off in between does not
    // silence this cue.
    if (EffectsOn()) Instance().After(delayTime, [type] { GetAudioSource(type).Play(); });
}

void SoundCtrl::Play(SoundType type, SoundType stopType) {
    Play(type, std::vector{stopType});
}

void SoundCtrl::Play(SoundType type, const std::vector<SoundType>& listStopType) {
    // With effects off the listed sounds are not stopped either.
    if (!EffectsOn()) return;
    for (const SoundType stopType : listStopType) Stop(stopType);
    Play(type);
}

void SoundCtrl::Stop(SoundType type) {
    GetAudioSource(type).Stop();
}

void SoundCtrl::StopAllDelay() {
    Instance().StopAllRoutines();
}

void SoundCtrl::PlayMainBg(bool ifPlay) {
    // Recorded even while music is off, so that switching it on later starts this tune. Stopping
    // leaves the record alone, which lets `CtrlBgState` resume after a pause.
    if (ifPlay) Instance().bg_sate = BgState::Main;
    // Stopping does not ask the switch: a restored profile may have it off while the music still plays.
    StartOrStop(SoundType::BgmMain, ifPlay && MusicOn());
}

void SoundCtrl::PlayGameBg(bool ifPlay) {
    if (ifPlay) Instance().bg_sate = BgState::Game;
    StartOrStop(SoundType::BgmGame, ifPlay && MusicOn());
}

// Does nothing before any music has been asked for, while `bg_sate` is still None.
void SoundCtrl::CtrlBgState(bool ifPlay) {
    if (!MusicOn()) return;
    if (Instance().bg_sate == BgState::Main) {
        // The boost's tune obeys the effects switch, so with effects off the menu's music is left as it is.
        if (HookUICtrl::instance && HookUICtrl::instance->PlaysBoostMusic()) return PlayHookSpeedBg(ifPlay);
        PlayMainBg(ifPlay);
    } else if (Instance().bg_sate == BgState::Game) {
        PlayGameBg(ifPlay);
    }
}

void SoundCtrl::PlayHookSpeedBg(bool ifPlay) {
    if (!EffectsOn()) return;
    PlayChallengeBg(ifPlay);
    // The loop and the menu's music change places: starting one stops the other. When the loop
    // ends, the menu's music returns only if it is still the current one, so it cannot start over
    // a life's music.
    if (ifPlay || Instance().bg_sate == BgState::Main) PlayMainBg(!ifPlay);
}

void SoundCtrl::PlayChallengeBg(bool ifPlay) {
    if (!EffectsOn()) return;
    // A loop already sounding plays on instead of being started again.
    if (ifPlay && GetAudioSource(SoundType::HookDuringSpeed).IsPlaying()) return;
    StartOrStop(SoundType::HookDuringSpeed, ifPlay);
}

void SoundCtrl::OpenOrStopSound(bool tag) {
    PlayerPrfsTools::PlayData.tag_Sound = tag;
    PlayerPrfsTools::SaveUserData();
}

void SoundCtrl::OpenOrStopBgSound(bool tag) {
    // Set before the calls below, which read it through `MusicOn`.
    PlayerPrfsTools::PlayData.tag_BgSound = tag;
    PlayerPrfsTools::SaveUserData();
    if (Instance().bg_sate == BgState::Main) PlayMainBg(tag);
    if (Instance().bg_sate == BgState::Game) PlayGameBg(tag);
}
