/*
 * Keeps one QSoundEffect for each clip name, made by the first Play that can and used again after
 * that, so a clip never sounds twice at once.
 */
#include "platform/services/Speakers.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

Speakers::Speakers(const std::string& contentFolder) : contentFolder_(QString::fromStdString(contentFolder)) {}
// Defined here because destroying the map needs the whole QSoundEffect type, which the header only
// declares.
Speakers::~Speakers() = default;

void Speakers::Play(const std::string& clip, float volume, bool loop) {
    if (!effects_.contains(clip)) {
        const QString file = contentFolder_ + "/" + QString::fromStdString(clip) + ".wav";
        // Nothing is stored in this case, so a later Play looks again and can find a device
        // connected since.
        if (!QFile::exists(file) || QMediaDevices::defaultAudioOutput().isNull()) return;
        effects_[clip] = std::make_unique<QSoundEffect>();
        effects_[clip]->setSource(QUrl::fromLocalFile(file));
    }
    QSoundEffect& effect = *effects_[clip];
    effect.stop();
    effect.setVolume(volume);
    effect.setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect.play();
}

void Speakers::Stop(const std::string& clip) {
    if (const auto found = effects_.find(clip); found != effects_.end()) found->second->stop();
}

bool Speakers::IsPlaying(const std::string& clip) const {
    const auto found = effects_.find(clip);
    return found != effects_.end() && found->second->isPlaying();
}

}  // namespace platform
