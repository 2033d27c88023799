#include "tools/sim/RunWatch.h"

#include "audio/SoundSFX.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "run/RunnerController.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

bool isClip(const engine::AudioClip& played, const engine::AudioClip& slot) {
    return !slot.name.empty() && played.name == slot.name;
}

} // namespace

RunWatch::RunWatch(engine::Engine& engine)
    : engine_(engine), previousMixer_(&engine::Audio::backend()),
      tap_(previousMixer_, [this](const engine::AudioClip& clip) { onSound(clip); }) {
    engine::Audio::setBackend(&tap_);
}

RunWatch::~RunWatch() { engine::Audio::setBackend(previousMixer_); }

const RunnerController* RunWatch::runController() {
    // Held by its object's serial: a search of every component each frame costs more than the frame.
    if (controller_) {
        const engine::GameObject* object = engine_.findBySerial(controllerSerial_);
        if (object && object->activeInHierarchy() && !object->destroyed()) return controller_;
    }
    controller_ = engine_.findComponent<RunnerController>();
    if (controller_) controllerSerial_ = controller_->gameObject().serial();
    return controller_;
}

void RunWatch::frameEnded() {
    const RunnerController* controller = runController();
    if (!controller) {
        if (open_) end();
        return;
    }
    if (!open_ && !RunnerController::PlayerDead) begin();
    if (!open_) return;
    current_.revived = !controller->canWatchAd;
    if (movedBefore_) current_.seconds += engine::Time::deltaTime;
    movedBefore_ = RunnerController::start && !RunnerController::PlayerDead;
    // Every start of the run is a new life: only the last one's end counts.
    if (RunnerController::start && !startedBefore_) current_.killedByObstacle = false;
    startedBefore_ = RunnerController::start;
    // A clock banks five seconds of speed-up at once; nothing else raises it during a run.
    const float speedUp = RunnerController::speedUpAgain;
    if (speedUp > lastSpeedUp_ + 1) current_.clocksHit += int(std::lround((speedUp - lastSpeedUp_) / 5));
    lastSpeedUp_ = speedUp;
    if (RunnerController::PetActivated && !petBefore_) ++current_.petActivations;
    petBefore_ = RunnerController::PetActivated;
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
    if (!open_) return;
    if (isClip(clip, SoundSFX::SoulCollect))
        ++soulSounds_;
    else if (isClip(clip, SoundSFX::Health))
        ++current_.pickups;
    else if (isClip(clip, SoundSFX::Jester))
        ++current_.jestersHit;
    else if (isClip(clip, SoundSFX::BreakObstacle))
        ++current_.hazardsBroken;
    else if (isClip(clip, SoundSFX::Cerberus))
        ++current_.petActivations;
    else if (isClip(clip, SoundSFX::Crash)) {
        // The shield crashes an obstacle harmlessly; without it the crash is the reaper's end.
        if (RunnerController::Invincible) {
            ++current_.hazardsBroken;
        } else {
            ++current_.obstaclesHit;
            current_.killedByObstacle = true;
        }
    }
}

RunWatch::Stock RunWatch::stockNow() {
    const GameController* g = GameController::Instance;
    if (!g) return {};
    return {g->ArmoredSoul,     g->MoneySoul,         g->SwindlerSoul,
            g->ClearScreenBuff, g->InvincibilityBuff, g->DoublePointsBuff};
}

void RunWatch::begin() {
    open_ = true;
    current_ = {};
    current_.number = int(runs_.size()) + 1;
    current_.objectsAtStart = engine_.objectCount();
    stockAtStart_ = stockNow();
    soulSounds_ = 0;
    movedBefore_ = startedBefore_ = false;
    petBefore_ = RunnerController::PetActivated;
    lastSpeedUp_ = RunnerController::speedUpAgain;
}

void RunWatch::end() {
    open_ = false;
    const Stock now = stockNow();
    current_.distance = RunnerController::distance;
    current_.score = RunnerController::Score;
    current_.armouredSouls = now.armoured - stockAtStart_.armoured;
    current_.moneySouls = now.money - stockAtStart_.money;
    current_.swindlerSouls = now.swindler - stockAtStart_.swindler;
    // Every collected soul plays the collect sound, special ones included.
    const int special = current_.armouredSouls + current_.moneySouls + current_.swindlerSouls;
    current_.ordinarySouls = std::max(0, soulSounds_ - special);
    current_.clearScreenUsed = stockAtStart_.clearScreen - now.clearScreen;
    current_.invincibilityUsed = stockAtStart_.invincibility - now.invincibility;
    current_.doubleSoulsUsed = stockAtStart_.doubleSouls - now.doubleSouls;
    runs_.push_back(current_);
    if (onRunEnd) onRunEnd(runs_.back());
}

} // namespace sim
