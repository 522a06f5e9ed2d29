/*
 * Hands a clip to the platform's audio. Stopping and asking go by the clip's path alone, so
 * sources that name the same clip are not told apart.
 */
#include "engine/AudioSource.h"

#include "engine/Runtime.h"

void AudioSource::Play() const {
    engine::Runtime::Current().Platform().audio.Play(clip, volume, loop);
}
void AudioSource::Stop() const {
    engine::Runtime::Current().Platform().audio.Stop(clip);
}
bool AudioSource::IsPlaying() const {
    return engine::Runtime::Current().Platform().audio.IsPlaying(clip);
}
