#include "desktop/mixer/MixerBackend.h"

#include "desktop/mixer/SongShelf.h"
#include "desktop/mixer/Voices.h"
#include "platform/Log.h"
#include "synth/Clip.h"
#include "synth/ClipSource.h"

#include <SDL.h>
#include <algorithm>
#ifdef DUSKVALE_QUIET_ALSA
#include <alsa/asoundlib.h>
#endif

namespace desktop {
namespace {

#ifdef DUSKVALE_QUIET_ALSA
void quiet(const char*, int, const char*, int, const char*, ...) {}
#endif

/// While SDL looks for a device, ALSA keeps to itself the dozen lines it writes for every card it does
/// not find: a machine without sound says so once, in our own words. (SDL loads the same libasound, so
/// its handler is ours to set.)
class QuietAlsa {
public:
#ifdef DUSKVALE_QUIET_ALSA
    QuietAlsa() { snd_lib_error_set_handler(quiet); }
    ~QuietAlsa() { snd_lib_error_set_handler(nullptr); }
#else
    QuietAlsa() = default;
#endif
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
};

bool openDevice() {
    const QuietAlsa quietAlsa;
    if (Voices::isOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (!Voices::open(synth::kSampleRate)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

MixerBackend::MixerBackend(synth::ClipSource& clips, SongShelf* songs) : clips_(clips), songs_(songs) {
    if (!openDevice()) {
        engine::Log::info("no audio device: playing without sound");
        return;
    }
    open_ = true;
}

MixerBackend::~MixerBackend() {
    if (!open_) return;
    // The voices borrow the chunks' samples, which go with this mixer; a device left open plays silence.
    Voices::stopAll();
    if (leaveDevice_) return;
    Voices::close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::deviceOpen() { return Voices::isOpen(); }

bool MixerBackend::notMadeYet(const engine::AudioClip& clip) const {
    return !clip.empty && songs_ && songs_->holds(clip.name) && !songs_->ready(clip.name);
}

const std::vector<int16_t>* MixerBackend::samplesFor(const engine::AudioClip& clip) {
    if (clip.empty || notMadeYet(clip)) return nullptr;
    if (const std::vector<int16_t>* song = songs_ ? songs_->ready(clip.name) : nullptr) return song;
    auto& made = samples_[clip.name];
    if (!made) {
        made = std::make_unique<std::vector<int16_t>>();
        if (const synth::Clip* clipMade = clips_.find(clip.name)) *made = synth::toPcm16(*clipMade);
    }
    // A clip of no samples is silence.
    return made->empty() ? nullptr : made.get();
}

void MixerBackend::start(uint64_t source, const std::vector<int16_t>& samples, float volume, bool loop) {
    const int voice = Voices::start(samples.data(), samples.size(), volume, loop);
    if (voice < 0) return;
    mainVoice_[source] = voice;
    voiceOwner_[voice] = source;
}

void MixerBackend::play(uint64_t source, const engine::AudioClip& clip, float volume, bool loop) {
    if (!open_) return;
    stop(source);
    if (notMadeYet(clip)) {
        // A song a fraction of a second late sounds as meant from its first beat; one joined where it
        // would have been by now starts with a cut.
        waiting_[source] = Waiting{clip, volume, loop};
        songs_->prefer({clip.name});
        return;
    }
    const std::vector<int16_t>* samples = samplesFor(clip);
    if (!samples) return; // a missing clip plays silence
    start(source, *samples, volume, loop);
}

void MixerBackend::update() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const Waiting& wait = it->second;
        if (notMadeYet(wait.clip)) {
            ++it;
            continue;
        }
        if (const std::vector<int16_t>* samples = samplesFor(wait.clip))
            start(it->first, *samples, wait.volume, wait.loop);
        it = waiting_.erase(it);
    }
}

void MixerBackend::playOneShot(uint64_t source, const engine::AudioClip& clip, float volume) {
    if (!open_) return;
    // A one-shot is heard now or not at all: a song not made yet is skipped, and made next.
    if (notMadeYet(clip)) songs_->prefer({clip.name});
    const std::vector<int16_t>* samples = samplesFor(clip);
    if (!samples) return;
    const int voice = Voices::start(samples->data(), samples->size(), volume, false);
    if (voice >= 0) voiceOwner_[voice] = source;
}

void MixerBackend::stop(uint64_t source) {
    if (!open_) return;
    waiting_.erase(source);
    const auto it = mainVoice_.find(source);
    if (it == mainVoice_.end()) return;
    if (voiceOwner_[it->second] == source) Voices::stop(it->second);
    mainVoice_.erase(it);
}

void MixerBackend::setVolume(uint64_t source, float volume) {
    if (!open_) return;
    if (const auto it = waiting_.find(source); it != waiting_.end()) it->second.volume = volume;
    for (const auto& [voice, owner] : voiceOwner_)
        // A voice that has ended is silent whatever its volume; one started again is given its own.
        if (owner == source) Voices::setVolume(voice, volume);
}

int MixerBackend::playingChannels() const { return open_ ? Voices::playingCount() : 0; }

} // namespace desktop
