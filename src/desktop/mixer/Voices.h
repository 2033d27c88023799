#pragma once
#include "desktop/mixer/VoiceMix.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>

namespace desktop {

/// The audio device and the voices it plays, mixed into its buffer on SDL's audio thread. Every call from
/// the game's thread takes the device's lock, so a buffer is mixed from the voices as they stood before
/// the call or after it, never halfway.
///
/// Class-wide: there is one device, and it may outlive the backend that opened it (see
/// MixerBackend::leaveDeviceToTheProcess); with no voices it plays silence.
class Voices {
public:
    /// Opens the default device, 16-bit mono at rate, unless it is open already; whether it is.
    static bool open(int rate);
    /// Closes the device; every voice ends.
    static void close();
    /// The device is open.
    [[nodiscard]] static bool isOpen() { return device_ != 0; }

    /// As VoiceMix's, under the device's lock; nothing plays while the device is closed.
    static int start(const std::int16_t* samples, std::size_t count, float volume, bool loop);
    static void stop(int voice);
    static void stopAll();
    static void setVolume(int voice, float volume);
    [[nodiscard]] static int playingCount();

private:
    static void SDLCALL fill(void* unused, Uint8* stream, int bytes);

    static SDL_AudioDeviceID device_;
    static VoiceMix mix_;
};

} // namespace desktop
