#pragma once
#include "platform/Audio.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace synth {
class ClipSource;
}

namespace desktop {

class SongShelf;

/// The engine's audio sources on the audio device's voices: each source owns at most one voice for what
/// it plays and borrows free voices for its one-shots. Clips come from a clip source, converted once; the
/// songs of a song shelf come from the shelf, and a source asked to play one that is not made yet
/// waits for it without holding up the frame, then starts it from its beginning.
class MixerBackend : public engine::AudioBackend {
public:
    /// Opens the audio device; `ok()` tells whether it worked (a machine without sound runs silent).
    /// The clips come from `clips`, and the songs it holds from `songs` when given; both must outlive
    /// the mixer.
    explicit MixerBackend(synth::ClipSource& clips, SongShelf* songs = nullptr);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    bool ok() const { return open_; }
    /// The process ends with this mixer: its going leaves the device open for the process's end to
    /// close, since a sound server may take seconds to drain it and nobody hears that any more.
    void leaveDeviceToTheProcess() { leaveDevice_ = true; }
    /// An audio device is open (for tests).
    static bool deviceOpen();

    void play(uint64_t source, const engine::AudioClip& clip, float volume, bool loop) override;
    void playOneShot(uint64_t source, const engine::AudioClip& clip, float volume) override;
    void stop(uint64_t source) override;
    void setVolume(uint64_t source, float volume) override;

    /// Starts what waits for a song that has been made since; once a frame.
    void update();

    /// Channels sounding now (for tests).
    int playingChannels() const;
    /// Sources waiting for their song (for tests).
    int waitingSources() const { return int(waiting_.size()); }

private:
    /// A play that waits for its song.
    struct Waiting {
        engine::AudioClip clip;
        float volume = 0;
        bool loop = false;
    };
    /// The clip's samples, made once; none for a missing or empty clip, or a song not made yet.
    const std::vector<int16_t>* samplesFor(const engine::AudioClip& clip);
    /// A shelf's song not made yet: the source waits for it.
    bool notMadeYet(const engine::AudioClip& clip) const;
    /// Plays samples as source's own sound, on a free voice if there is one.
    void start(uint64_t source, const std::vector<int16_t>& samples, float volume, bool loop);

    synth::ClipSource& clips_;
    SongShelf* songs_;
    bool open_ = false;
    bool leaveDevice_ = false;
    /// The clip source's clips as 16-bit samples, which the voices borrow (the shelf's songs are its own).
    std::unordered_map<std::string, std::unique_ptr<std::vector<int16_t>>> samples_;
    std::unordered_map<uint64_t, int> mainVoice_;
    std::unordered_map<int, uint64_t> voiceOwner_;
    std::unordered_map<uint64_t, Waiting> waiting_;
};

} // namespace desktop
