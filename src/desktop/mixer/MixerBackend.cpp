#include "desktop/mixer/MixerBackend.h"

#include "desktop/mixer/SongShelf.h"
#include "platform/Log.h"
#include "synth/Clip.h"
#include "synth/ClipSource.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#ifdef DUSKVALE_QUIET_ALSA
#include <alsa/asoundlib.h>
#endif

namespace desktop {
namespace {

constexpr int kChannels = 32;

int mixVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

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
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(synth::kSampleRate, AUDIO_S16SYS, 1, 1024) != 0) {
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
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

MixerBackend::~MixerBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk->chunk) Mix_FreeChunk(chunk->chunk);
    if (leaveDevice_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::deviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

bool MixerBackend::notMadeYet(const engine::AudioClip& clip) const {
    return !clip.empty && songs_ && songs_->holds(clip.name) && !songs_->ready(clip.name);
}

Mix_Chunk* MixerBackend::chunkFor(const engine::AudioClip& clip) {
    if (clip.empty || notMadeYet(clip)) return nullptr;
    auto& slot = chunks_[clip.name];
    if (!slot) {
        slot = std::make_unique<Chunk>();
        const std::vector<int16_t>* pcm = songs_ ? songs_->ready(clip.name) : nullptr;
        if (!pcm) {
            if (const synth::Clip* made = clips_.find(clip.name)) slot->pcm = synth::toPcm16(*made);
            pcm = &slot->pcm;
        }
        // The chunk borrows the samples, which live as long as the backend (or the shelf, which
        // outlives it). SDL_mixer cannot play a chunk of no samples: that is silence.
        if (!pcm->empty())
            slot->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm->data())),
                                            Uint32(pcm->size() * sizeof(int16_t)));
    }
    return slot->chunk;
}

int MixerBackend::startOn(int channel, Mix_Chunk* chunk, float volume, bool loop) {
    const int used = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (used >= 0) Mix_Volume(used, mixVolume(volume));
    return used;
}

void MixerBackend::start(uint64_t source, Mix_Chunk* chunk, float volume, bool loop) {
    const int channel = startOn(-1, chunk, volume, loop);
    if (channel < 0) return;
    mainChannel_[source] = channel;
    channelOwner_[channel] = source;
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
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return; // a missing clip plays silence
    start(source, chunk, volume, loop);
}

void MixerBackend::update() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const Waiting& wait = it->second;
        if (notMadeYet(wait.clip)) {
            ++it;
            continue;
        }
        if (Mix_Chunk* chunk = chunkFor(wait.clip)) start(it->first, chunk, wait.volume, wait.loop);
        it = waiting_.erase(it);
    }
}

void MixerBackend::playOneShot(uint64_t source, const engine::AudioClip& clip, float volume) {
    if (!open_) return;
    // A one-shot is heard now or not at all: a song not made yet is skipped, and made next.
    if (notMadeYet(clip)) songs_->prefer({clip.name});
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    const int channel = startOn(-1, chunk, volume, false);
    if (channel >= 0) channelOwner_[channel] = source;
}

void MixerBackend::stop(uint64_t source) {
    if (!open_) return;
    waiting_.erase(source);
    const auto it = mainChannel_.find(source);
    if (it == mainChannel_.end()) return;
    if (channelOwner_[it->second] == source) Mix_HaltChannel(it->second);
    mainChannel_.erase(it);
}

void MixerBackend::setVolume(uint64_t source, float volume) {
    if (!open_) return;
    if (const auto it = waiting_.find(source); it != waiting_.end()) it->second.volume = volume;
    for (const auto& [channel, owner] : channelOwner_)
        if (owner == source && Mix_Playing(channel)) Mix_Volume(channel, mixVolume(volume));
}

int MixerBackend::playingChannels() const { return open_ ? Mix_Playing(-1) : 0; }

} // namespace desktop
