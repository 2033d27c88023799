#pragma once
#include "tools/sim/RunStats.h"

#include <cstddef>

namespace engine {
struct AudioClip;
}

namespace sim {

/// The counting of one run, through what the game plays and what the progress holds, shared by
/// whoever tells where a run begins and ends (the autopilot, a watch over a recorded session).
class RunTally {
public:
    /// A run begins: numbered, with the app's objects at its start.
    void begin(int number, size_t objectsAtStart);
    /// One frame has passed: its moving seconds and the clocks it hit.
    void frameEnded();
    /// A one-shot the game played.
    void heard(const engine::AudioClip& clip);
    /// A new life of the run starts (a revive): only the last life's end counts.
    void lifeStarted() { current_.killedByObstacle = false; }
    /// One pet ability more than the sounds tell.
    void petActivated() { ++current_.petActivations; }
    /// The run ends as it stands, revived or not: its record.
    const RunRecord& end(bool revived);

private:
    struct Stock {
        int armoured = 0, money = 0, swindler = 0, clearScreen = 0, invincibility = 0, doubleSouls = 0;
    };
    static Stock stockNow();

    RunRecord current_;
    Stock stockAtStart_;
    int soulSounds_ = 0;
    bool movedLastFrame_ = false;
    float lastSpeedUp_ = 0;
};

} // namespace sim
