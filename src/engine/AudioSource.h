#pragma once

#include <string>

// Plays one clip, named by its resource path ("Sound/Click"). A clip that does not exist is silent.
struct AudioSource {
    // From the beginning, over whatever else is sounding.
    void Play() const;
    void Stop() const;
    bool IsPlaying() const;

    std::string clip;
    float volume = 1;
    bool loop = false;
};
