#pragma once
#include "tools/sim/HeldRunner.h"
#include "tools/sim/RunStats.h"
#include "tools/sim/RunTally.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Engine;
}

class RunnerController;

namespace sim {

/// Counts the runs of a session whoever plays them (a player's recorded session, a script, the
/// autopilot), through what the game shows and plays, into the records the autopilot prints. A run
/// is the life of one run scene: from its first frame to its results, or to the scene's end when it
/// was left before them. It listens to the sounds from in front of the mixer it finds.
class RunWatch {
public:
    explicit RunWatch(engine::Engine& engine);
    /// Puts the mixer it found back.
    ~RunWatch();
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    /// Looks at what the frame left: after every frame.
    void frameEnded();
    /// The session ends: a run under way ends as it stands.
    void finish();

    /// The finished runs, in order.
    const std::vector<RunRecord>& runs() const { return runs_; }
    /// Called with every run as it ends.
    std::function<void(const RunRecord&)> onRunEnd;

private:
    void onSound(const engine::AudioClip& clip);
    void begin();
    void end();
    bool resultsShown() const;

    engine::Engine& engine_;
    engine::AudioBackend* previousMixer_;
    SoundTap tap_;
    std::vector<RunRecord> runs_;
    HeldRunner runner_{engine_};

    bool open_ = false;
    RunTally tally_;
    bool revived_ = false;
    bool startedBefore_ = false;
    bool petBefore_ = false;
};

} // namespace sim
