#pragma once
#include "platform/Audio.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace synth {
class ClipSource;
}

namespace desktop {

/// The engine's audio sources on SDL_mixer: each source owns at most one channel for what it plays
/// and borrows free channels for its one-shots. Clips come from a clip source, converted once.
class MixerBackend : public engine::AudioBackend {
public:
    /// Opens the audio device; `ok()` tells whether it worked (a machine without sound runs silent).
    /// The clips come from `clips`, which must outlive the mixer.
    explicit MixerBackend(synth::ClipSource& clips);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    bool ok() const { return open_; }

    void play(uint64_t source, const engine::AudioClip& clip, float volume, bool loop) override;
    void playOneShot(uint64_t source, const engine::AudioClip& clip, float volume) override;
    void stop(uint64_t source) override;
    void setVolume(uint64_t source, float volume) override;

    /// Channels sounding now (for tests).
    int playingChannels() const;

private:
    struct Chunk {
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const engine::AudioClip& clip);
    int startOn(int channel, Mix_Chunk* chunk, float volume, bool loop);

    synth::ClipSource& clips_;
    bool open_ = false;
    std::unordered_map<std::string, std::unique_ptr<Chunk>> chunks_;
    std::unordered_map<uint64_t, int> mainChannel_;
    std::unordered_map<int, uint64_t> channelOwner_;
};

} // namespace desktop
