#pragma once
#include "platform/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A clip loaded by resource name. A name the game's resources do not have gives an empty clip,
/// which plays silence.
struct AudioClip {
    std::string name;
    bool empty = true;
    /// Length in seconds (0 for an empty clip).
    float length = 0;
};

/// The mixer behind the audio sources: the desktop build's real one, or a recording one for tests.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Plays a clip on a source from its beginning, replacing what the source played.
    virtual void play(uint64_t source, const AudioClip& clip, float volume, bool loop) = 0;
    /// Plays a clip once on a source, overlapping whatever the source plays.
    virtual void playOneShot(uint64_t source, const AudioClip& clip, float volume) = 0;
    /// Stops the source's clip (one-shots play out).
    virtual void stop(uint64_t source) = 0;
    /// Changes the volume of everything the source plays.
    virtual void setVolume(uint64_t source, float volume) = 0;
};

/// Plays nothing: the mixer of an app without sound, such as the headless runner.
class SilentAudioBackend : public AudioBackend {
public:
    void play(uint64_t, const AudioClip&, float, bool) override {}
    void playOneShot(uint64_t, const AudioClip&, float) override {}
    void stop(uint64_t) override {}
    void setVolume(uint64_t, float) override {}
};

/// Remembers every call, for tests: it keeps them all, so it is not for long runs.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Event {
        enum Kind { Play, PlayOneShot, Stop, Volume } kind;
        uint64_t source;
        std::string clip;
        float volume;
        bool loop;
    };

    void play(uint64_t source, const AudioClip& clip, float volume, bool loop) override;
    void playOneShot(uint64_t source, const AudioClip& clip, float volume) override;
    void stop(uint64_t source) override;
    void setVolume(uint64_t source, float volume) override;

    std::vector<Event> events;
};

/// Where clips come from: the app installs the game's clip library (names and lengths).
class Resources {
public:
    /// Answers a clip's length for a name, or a negative value when there is no such clip.
    using ClipLibrary = std::function<float(const std::string& name)>;
    static void setClipLibrary(ClipLibrary library) { library_ = std::move(library); }
    /// The clip of that resource name; an empty clip if there is none.
    static AudioClip loadClip(const std::string& name);

private:
    static inline ClipLibrary library_;
};

/// The installed mixer; a silent one until the app installs another.
class Audio {
public:
    static AudioBackend& backend();
    static void setBackend(AudioBackend* backend) { backend_ = backend; }

private:
    static inline AudioBackend* backend_ = nullptr;
};

/// Plays clips on its object: one clip at a time with play, any number of one-shots over it.
/// Its volume is sent to the mixer whenever it changes.
class AudioSource : public Component {
public:
    ENGINE_COMPONENT(AudioSource)

    AudioSource();

    AudioClip clip;
    /// 0 to 1; values outside are clamped when sent to the mixer.
    float volume = 1;
    bool loop = false;

    void play();
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1);
    void stop();
    /// The clip started by play is still sounding (looping, or within its length).
    bool isPlaying() const;

    void update() override;
    void onDisable() override;

private:
    float sentVolume() const;

    uint64_t id_;
    float lastSentVolume_ = -1;
    bool playing_ = false;
    double startedAt_ = 0;
    static inline uint64_t nextId_ = 1;
};

} // namespace engine
