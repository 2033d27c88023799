#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"

#include <array>
#include <string>
#include <string_view>

/// The key a sound effect is played by. Written as a literal, as the game writes every key, it is
/// checked while the code compiles: a key that no slot answers to does not build. Text known only at
/// run time is taken as it is, and nothing plays when no slot answers to it.
class SoundKey {
public:
    /// A literal key, checked against the keys of the 21 slots.
    consteval SoundKey(const char* key);
    /// A key that arrives at run time. It refers to key, so it lives no longer than the call it is for.
    SoundKey(const std::string& key) : key_(key) {}

    /// The key's text, to compare with the slots' keys.
    std::string_view text() const { return key_; }

private:
    std::string_view key_;
};

/// The sound-effect player: 21 named clips in class-wide slots, played by key through one source,
/// silenced by volume only.
class SoundSFX : public engine::Component {
public:
    ENGINE_COMPONENT(SoundSFX)

    /// The 21 clip slots, filled from the game's resources each time a player starts.
    static inline engine::AudioClip Wardrobe, Cash, Scythe, Crash, Health, Plant, Leaderboard, Furniture, Bell,
        NeedleUp, NeedleDown, FarmDoor, Portal, SoulCollect, Jester, Cerberus, Dullahan, Rats, Ravens, Samurai,
        BreakObstacle;
    /// The current scene's source for every effect; none until its player starts.
    static inline engine::AudioSource* audioSrc = nullptr;

    /// Plays the slot whose key is exactly clip, once, over whatever plays; any other key does nothing.
    static void PlaySound(SoundKey clip);

    /// Loads the clips, takes its object's source and sets its volume, ready for the scene's first effects.
    void onStart() override;
    /// Sets the volume from the effects flag, a showing advertisement and whether a run is under way.
    void fixedUpdate() override;
    /// Lets go of the source, so that no later effect reaches it.
    void onDestroy() override;
};

/// One effect: the key it is played by, the clip resource it is loaded from, and its slot.
struct SoundEffect {
    std::string_view key;
    const char* resource;
    engine::AudioClip* slot;
};

/// The 21 effects in slot order: the one place their keys and resources are written. Every key is
/// its slot's name except the break's, which answers to "Break" only.
inline constexpr std::array<SoundEffect, 21> kSoundEffects{{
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

/// Never defined: calling it while compiling is what stops a misspelt literal key from building.
void noSoundEffectHasThisKey();

consteval SoundKey::SoundKey(const char* key) : key_(key) {
    bool known = false;
    for (const SoundEffect& effect : kSoundEffects)
        known = known || effect.key == key_;
    if (!known) noSoundEffectHasThisKey();
}
