#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace desktop {

/// The sounds playing at once, summed into 16-bit mono: each voice plays borrowed samples from where it
/// stands, once or round and round, at a volume of its own. Not locked: the audio device's lock guards
/// it (see Voices).
class VoiceMix {
public:
    /// How many sounds play at once at most; one more is not heard.
    static constexpr int kCount = 32;

    /// Starts samples on a free voice: the voice, or -1 when every voice is playing (or there is nothing to
    /// play). samples must stay put until the voice ends or is stopped.
    int start(const std::int16_t* samples, std::size_t count, float volume, bool loop);
    /// Ends voice's sound.
    void stop(int voice);
    /// Ends every voice's sound.
    void stopAll() { voices_.fill({}); }
    /// Sets voice's volume, from 0 to 1.
    void setVolume(int voice, float volume);
    /// Whether voice is sounding.
    [[nodiscard]] bool playing(int voice) const;
    /// Voices sounding now.
    [[nodiscard]] int playingCount() const;

    /// Writes the next frames samples of every voice summed, moving each on; a one-shot ends after its last
    /// sample, a loop starts again.
    void mix(std::int16_t* out, int frames);

private:
    struct Voice {
        const std::int16_t* samples = nullptr;
        std::size_t count = 0;
        std::size_t at = 0;
        /// In 1/256ths: the mix multiplies in integers.
        int gain = 0;
        bool loop = false;
    };
    static void addInto(Voice& voice, std::int32_t* sum, int frames);

    std::array<Voice, kCount> voices_{};
};

} // namespace desktop
