#include "audio/SoundSFX.h"

#include "platform/Engine.h"
#include "progress/GameController.h"

namespace {

constexpr float kHubVolume = 0.65f;
/// Quieter in a run, where effects come thick and fast over the music.
constexpr float kRunVolume = 0.3f;

float volumeNow() {
    const GameController* progress = GameController::Instance;
    if (!progress || !progress->sfx || progress->adShowing) return 0;
    return progress->inGame ? kRunVolume : kHubVolume;
}

void applyVolume() {
    if (SoundSFX::audioSrc) SoundSFX::audioSrc->volume = volumeNow();
}

} // namespace

void SoundSFX::PlaySound(SoundKey clip) {
    if (!audioSrc) return;
    for (const SoundEffect& effect : kSoundEffects)
        if (effect.key == clip.text()) {
            audioSrc->playOneShot(*effect.slot);
            return;
        }
}

void SoundSFX::onStart() {
    for (const SoundEffect& effect : kSoundEffects)
        *effect.slot = engine::Resources::loadClip(effect.resource);
    audioSrc = gameObject().get<engine::AudioSource>();
    // A scene's first effects may come before its first physics step, and a new source is at full volume.
    applyVolume();
}

void SoundSFX::fixedUpdate() { applyVolume(); }

void SoundSFX::onDestroy() {
    // A later scene's effects must never reach a source that is gone.
    if (audioSrc && audioSrc == gameObject().get<engine::AudioSource>()) audioSrc = nullptr;
}
