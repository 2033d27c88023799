#include "desktop/mixer/Voices.h"

namespace desktop {
namespace {

/// Holds the audio thread off the voices for as long as it lives.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

} // namespace

SDL_AudioDeviceID Voices::device_ = 0;
VoiceMix Voices::mix_;

bool Voices::open(int rate) {
    if (device_ != 0) return true;
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &Voices::fill;
    // A device that plays another rate or layout gets what is mixed here converted by SDL.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
}

void Voices::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    mix_.stopAll();
}

int Voices::start(const std::int16_t* samples, std::size_t count, float volume, bool loop) {
    if (device_ == 0) return -1;
    const DeviceLock lock(device_);
    return mix_.start(samples, count, volume, loop);
}

void Voices::stop(int voice) {
    if (device_ == 0) return;
    const DeviceLock lock(device_);
    mix_.stop(voice);
}

void Voices::stopAll() {
    if (device_ == 0) return;
    const DeviceLock lock(device_);
    mix_.stopAll();
}

void Voices::setVolume(int voice, float volume) {
    if (device_ == 0) return;
    const DeviceLock lock(device_);
    mix_.setVolume(voice, volume);
}

int Voices::playingCount() {
    if (device_ == 0) return 0;
    const DeviceLock lock(device_);
    return mix_.playingCount();
}

void SDLCALL Voices::fill(void*, Uint8* stream, int bytes) {
    // SDL holds the device's lock while it asks.
    mix_.mix(reinterpret_cast<std::int16_t*>(stream), bytes / int(sizeof(std::int16_t)));
}

} // namespace desktop
