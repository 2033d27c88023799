/*
 * Splits a session into runs by looking at the controller after each frame, and passes frames and
 * sounds to a tally while a run is open. A record is stored and announced when the results show,
 * when the controller is gone, or when the session finishes.
 */
#include "tools/sim/RunWatch.h"

#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "run/RunnerController.h"

#include <algorithm>

namespace sim {

RunWatch::RunWatch(engine::Engine& engine)
    : engine_(engine), previousMixer_(&engine::Audio::backend()),
      tap_(previousMixer_, [this](const engine::AudioClip& clip) { onSound(clip); }) {
    // The tap is complete by now, and the destructor must undo this before the tap goes.
    engine::Audio::setBackend(&tap_);
}

RunWatch::~RunWatch() { engine::Audio::setBackend(previousMixer_); }

void RunWatch::frameEnded() {
    const RunnerController* controller = runner_.get();
    if (!controller) {
        if (open_) end();
        return;
    }
    // After the results, PlayerDead keeps the same run from being opened a second time.
    if (!open_ && !RunnerController::PlayerDead) begin();
    if (!open_) return;
    // Noted every frame, because the run may end after its controller has gone.
    revived_ = !controller->canWatchAd;
    tally_.frameEnded();
    // Every start of the run is a new life: only the last one's end counts.
    if (RunnerController::start && !startedBefore_) tally_.lifeStarted();
    startedBefore_ = RunnerController::start;
    if (RunnerController::PetActivated && !petBefore_) tally_.petActivated();
    petBefore_ = RunnerController::PetActivated;
    // Death alone does not close the run, since a revive may still follow; the TryAgain button
    // tells that none will.
    if (RunnerController::PlayerDead && resultsShown()) end();
}

void RunWatch::finish() {
    if (open_) end();
}

bool RunWatch::resultsShown() const {
    const std::vector<engine::Button*> buttons = engine_.pressableButtons();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const engine::Button* b) { return b->operation == "TryAgain"; });
}

void RunWatch::onSound(const engine::AudioClip& clip) {
    if (open_) tally_.heard(clip);
}

void RunWatch::begin() {
    open_ = true;
    tally_.begin(int(runs_.size()) + 1, engine_.objectCount());
    revived_ = false;
    startedBefore_ = false;
    petBefore_ = RunnerController::PetActivated;
}

void RunWatch::end() {
    open_ = false;
    runs_.push_back(tally_.end(revived_));
    if (onRunEnd) onRunEnd(runs_.back());
}

} // namespace sim
