#pragma once
#include "audio/MusicVolume.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Engine.h"

/// The run's music: the equipped theme's loop, started once, silenced by volume only.
class RunnerMusic : public engine::Component {
public:
    ENGINE_COMPONENT(RunnerMusic)

    /// The run music source, the one of the object that carries the player; none until it starts.
    static inline engine::AudioSource* audioSrc = nullptr;
    /// The loops of themes 1 to 4, loaded on start.
    static inline engine::AudioClip Basic, Japanese, Valhalla, Stonewall;

    /// Takes the source, loads the loops and starts Music.
    void onStart() override;
    /// Silences the music while an advertisement shows and, with music on, brings it back to its level.
    /// With music off it leaves the volume alone: Music set it to 0 and a run cannot switch music on.
    void fixedUpdate() override;
    /// Lets go of the source.
    void onDestroy() override;

    /// Registers "RunnerMusic.volume" and "RunnerMusic.<clip>.playing" (Basic, Japanese, Valhalla,
    /// Stonewall) with the script runner.
    static void registerFields();

private:
    /// Sets the volume from the music flag and plays the equipped theme's loop (the last equipped of
    /// themes 1 to 4 when several are; none with none), then waits a frame and ends.
    engine::Routine Music();
};

/// Adds the run's music player to the scene being built: an object with a looping source.
RunnerMusic& addRunnerMusic(engine::Engine& e);
