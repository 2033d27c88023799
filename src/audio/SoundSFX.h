#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"

#include <string>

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
    static void PlaySound(const std::string& clip);

    /// Loads the clips, takes its object's source and sets its volume, ready for the scene's first effects.
    void onStart() override;
    /// Sets the volume from the effects flag, a showing advertisement and whether a run is under way.
    void fixedUpdate() override;
    /// Lets go of the source, so that no later effect reaches it.
    void onDestroy() override;
};
