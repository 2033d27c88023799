/*
 * Mixes a fixed table of voices, where a null samples pointer marks a slot as free. Starting a
 * sound fills the first free slot; stopping it, or a one-shot running out during mixing, clears
 * the slot again. A voice number thus names a slot, not a sound, and may later belong to another.
 */
#include "desktop/mixer/VoiceMix.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr int kUnity = 256;
constexpr int kBlock = 1024;

int gainOf(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * kUnity)); }

bool valid(int voice) { return voice >= 0 && voice < VoiceMix::kCount; }

} // namespace

int VoiceMix::start(const std::int16_t* samples, std::size_t count, float volume, bool loop) {
    if (!samples || count == 0) return -1;
    const auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.samples; });
    if (free == voices_.end()) return -1;
    *free = Voice{samples, count, 0, gainOf(volume), loop};
    return int(free - voices_.begin());
}

void VoiceMix::stop(int voice) {
    if (valid(voice)) voices_[size_t(voice)] = {};
}

void VoiceMix::setVolume(int voice, float volume) {
    if (valid(voice)) voices_[size_t(voice)].gain = gainOf(volume);
}

bool VoiceMix::playing(int voice) const { return valid(voice) && voices_[size_t(voice)].samples; }

int VoiceMix::playingCount() const {
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.samples; }));
}

// Clearing a finished one-shot also ends this loop: with 3 samples left and 1024 frames asked for,
// only sum[0] to sum[2] change.
void VoiceMix::addInto(Voice& v, std::int32_t* sum, int frames) {
    for (int i = 0; i < frames && v.samples; ++i) {
        sum[i] += std::int32_t(v.samples[v.at]) * v.gain;
        if (++v.at < v.count) continue;
        if (v.loop)
            v.at = 0;
        else
            v = {};
    }
}

void VoiceMix::mix(std::int16_t* out, int frames) {
    for (int done = 0; done < frames; done += kBlock) {
        const int block = std::min(kBlock, frames - done);
        // Zeroed for each block, since voices add to it. 32 voices at full gain reach at most 32 *
        // 32768 * 256 = 2^28, which fits 32 bits.
        std::array<std::int32_t, kBlock> sum{};
        for (Voice& v : voices_)
            if (v.samples) addInto(v, sum.data(), block);
        // Summed at full depth and clipped once: loud moments clip as little as they can.
        for (int i = 0; i < block; ++i)
            out[done + i] = std::int16_t(std::clamp(sum[size_t(i)] / kUnity, -32768, 32767));
    }
}

} // namespace desktop
