#pragma once
#include "audio/MusicVolume.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Engine.h"

/// The hub's music: the equipped furniture set's loop, or the farm's, silenced by volume only.
class HubMusic : public engine::Component {
public:
    ENGINE_COMPONENT(HubMusic)

    /// What the music reads of the hub's working copy: the four flags of the hub scene's controller,
    /// bound when the scene is built (see addHubMusic). None bound reads as false.
    struct Hub {
        const bool* music = nullptr;
        const bool* furniture1E = nullptr;
        const bool* furniture2E = nullptr;
        const bool* furniture3E = nullptr;
    };

    /// The hub music source, the one of the object that carries the player; none until it starts.
    static inline engine::AudioSource* audioSrc = nullptr;
    /// The hub scene's working copy, read on start and on every physics step.
    Hub hub;
    /// The loops of the basic, norse and japanese furniture sets and of the farm, loaded on start.
    static inline engine::AudioClip Basic, Valhalla, BathHouse, Farm;

    /// Puts clip on the source and plays it from its beginning: what entering the farm (with Farm) and
    /// equipping a set do. Before the player has started there is no source and nothing happens.
    static void Switch(const engine::AudioClip& clip);
    /// Switches to the loop of furniture set 0 (Basic), 1 (BathHouse) or 2 (Valhalla): what leaving
    /// the farm does. Any other number leaves the music as it is.
    static void SwitchToFurnitureSet(int furnitureSet);

    /// Takes the source, loads the loops and plays the equipped set's (the last equipped one of sets
    /// 1, 2, 3 when several are); with none equipped it stays silent.
    void onStart() override;
    /// Sets the volume from the working copy's music flag and a showing advertisement.
    void fixedUpdate() override;
    /// Lets go of the source, so that no later switch reaches it.
    void onDestroy() override;

    /// Registers "HubMusic.volume" and "HubMusic.<clip>.playing" (Basic, Valhalla, BathHouse, Farm)
    /// with the script runner.
    static void registerFields();
};

/// Adds the hub's music player to the scene being built: an object with a looping source, reading the
/// working copy of hub (the scene's hub controller, which must outlive it). The one call a hub scene
/// needs for its music.
HubMusic& addHubMusic(engine::Engine& e, const HubMusic::Hub& hub);

/// The same, binding the flags of the hub controller itself.
template <class HubController> HubMusic& addHubMusic(engine::Engine& e, const HubController& hub) {
    return addHubMusic(e, HubMusic::Hub{&hub.music, &hub.furniture1E, &hub.furniture2E, &hub.furniture3E});
}
