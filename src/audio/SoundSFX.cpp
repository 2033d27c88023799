#include "audio/SoundSFX.h"

#include "platform/Engine.h"
#include "progress/GameController.h"

#include <array>
#include <string_view>

namespace {

/// One effect: the key callers play it by, the clip resource it is loaded from, and its slot.
struct Effect {
    std::string_view key;
    const char* resource;
    engine::AudioClip* slot;
};

// Every key is its slot's name except the break, which answers to "Break" only.
const std::array<Effect, 21> kEffects{{
    {"Wardrobe", "Wardrobe", &SoundSFX::Wardrobe},
    {"Cash", "Cash", &SoundSFX::Cash},
    {"Scythe", "Scythe", &SoundSFX::Scythe},
    {"Crash", "Crash", &SoundSFX::Crash},
    {"Health", "Health", &SoundSFX::Health},
    {"Plant", "Plant", &SoundSFX::Plant},
    {"Leaderboard", "Leaderboard", &SoundSFX::Leaderboard},
    {"Furniture", "Furniture", &SoundSFX::Furniture},
    {"Bell", "Bell", &SoundSFX::Bell},
    {"NeedleUp", "NeedleUp", &SoundSFX::NeedleUp},
    {"NeedleDown", "NeedleDown", &SoundSFX::NeedleDown},
    {"FarmDoor", "FarmDoor", &SoundSFX::FarmDoor},
    {"Portal", "Portal", &SoundSFX::Portal},
    {"SoulCollect", "SoulCollect", &SoundSFX::SoulCollect},
    {"Jester", "Jester", &SoundSFX::Jester},
    {"Cerberus", "Cerberus_mixdown", &SoundSFX::Cerberus},
    {"Dullahan", "HeadlessHorseman_mixdown", &SoundSFX::Dullahan},
    {"Rats", "Rats_mixdown", &SoundSFX::Rats},
    {"Ravens", "RavensV1_mixdown", &SoundSFX::Ravens},
    {"Samurai", "Karate", &SoundSFX::Samurai},
    {"Break", "ObstacleBreak", &SoundSFX::BreakObstacle},
}};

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

void SoundSFX::PlaySound(const std::string& clip) {
    if (!audioSrc) return;
    for (const Effect& effect : kEffects)
        if (effect.key == clip) {
            audioSrc->playOneShot(*effect.slot);
            return;
        }
}

void SoundSFX::onStart() {
    for (const Effect& effect : kEffects) *effect.slot = engine::Resources::loadClip(effect.resource);
    audioSrc = gameObject().get<engine::AudioSource>();
    // A scene's first effects may come before its first physics step, and a new source is at full volume.
    applyVolume();
}

void SoundSFX::fixedUpdate() { applyVolume(); }

void SoundSFX::onDestroy() {
    // A later scene's effects must never reach a source that is gone.
    if (audioSrc && audioSrc == gameObject().get<engine::AudioSource>()) audioSrc = nullptr;
}
