/*
 * Forwards each sound source's calls to the installed audio backend under the source's own id.
 * Sources remember the last volume they sent, so update passes on changes only.
 */
#include "platform/Audio.h"

#include "platform/Time.h"

#include <algorithm>

namespace engine {

void RecordingAudioBackend::play(uint64_t source, const AudioClip& clip, float volume, bool loop) {
    events.push_back({Event::Play, source, clip.name, volume, loop});
}
void RecordingAudioBackend::playOneShot(uint64_t source, const AudioClip& clip, float volume) {
    events.push_back({Event::PlayOneShot, source, clip.name, volume, false});
}
void RecordingAudioBackend::stop(uint64_t source) { events.push_back({Event::Stop, source, {}, 0, false}); }
void RecordingAudioBackend::setVolume(uint64_t source, float volume) {
    events.push_back({Event::Volume, source, {}, volume, false});
}

AudioClip Resources::loadClip(const std::string& name) {
    const float length = library_ ? library_(name) : -1.0f;
    // A negative length marks a missing clip, and having no library counts the same; a length of 0
    // is still a found clip.
    if (length < 0) return AudioClip{name, true, 0};
    return AudioClip{name, false, length};
}

AudioBackend& Audio::backend() {
    // Stands in when no backend is installed, so callers always get a usable reference.
    static SilentAudioBackend fallback;
    return backend_ ? *backend_ : fallback;
}

AudioSource::AudioSource() : id_(nextId_++) {}

float AudioSource::sentVolume() const { return std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::play() {
    lastSentVolume_ = sentVolume();
    Audio::backend().play(id_, clip, lastSentVolume_, loop);
    playing_ = true;
    startedAt_ = Time::realTime;
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    lastSentVolume_ = sentVolume();
    // The two volumes multiply: a scale of 0.5 on a source at 0.8 sends 0.4.
    Audio::backend().playOneShot(id_, oneShot, std::clamp(volumeScale, 0.0f, 1.0f) * lastSentVolume_);
}

void AudioSource::stop() {
    // One-shots do not set the playing flag, so a source that played only those sends no stop.
    if (playing_) Audio::backend().stop(id_);
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    // Measured in real time, so the game's time scale does not stretch it. A missing clip has
    // length 0 and, unless looped, counts as finished at once.
    return loop || Time::realTime - startedAt_ < double(clip.length);
}

void AudioSource::update() {
    if (lastSentVolume_ >= 0 && sentVolume() != lastSentVolume_) {
        lastSentVolume_ = sentVolume();
        Audio::backend().setVolume(id_, lastSentVolume_);
    }
}

void AudioSource::onDisable() { stop(); }

} // namespace engine
