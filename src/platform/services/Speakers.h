#pragma once

#include <QString>
#include <map>
#include <memory>

#include "engine/Services.h"

class QSoundEffect;

namespace platform {

// Plays the content's WAV clips, each loaded when first asked for. Without a sound device it is silent.
class Speakers : public engine::Audio {
public:
    explicit Speakers(const std::string& contentFolder);
    ~Speakers() override;

    void Play(const std::string& clip, float volume, bool loop) override;
    void Stop(const std::string& clip) override;
    bool IsPlaying(const std::string& clip) const override;

private:
    QString contentFolder_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace platform
