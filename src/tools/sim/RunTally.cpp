/*
 * Builds one run's record from three sources: the one-shots heard, the state looked at after each
 * frame, and the difference between the stocks at the start and at the end. A caller must begin a
 * run before feeding it frames and sounds, and end it while the controller's figures still belong
 * to that run. Ordinary souls are worked out only at the end, as sounds alone do not tell the
 * kinds apart.
 */
#include "tools/sim/RunTally.h"

#include "audio/SoundSFX.h"
#include "platform/Audio.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "run/RunnerController.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

// An unnamed slot matches nothing; otherwise two unnamed clips would count as the same sound.
bool isClip(const engine::AudioClip& played, const engine::AudioClip& slot) {
    return !slot.name.empty() && played.name == slot.name;
}

} // namespace

void RunTally::begin(int number, size_t objectsAtStart) {
    current_ = {};
    current_.number = number;
    current_.objectsAtStart = objectsAtStart;
    stockAtStart_ = stockNow();
    soulSounds_ = 0;
    movedLastFrame_ = false;
    lastSpeedUp_ = RunnerController::speedUpAgain;
}

void RunTally::frameEnded() {
    // A frame's time counts if the frame before it ended with the run moving. The frame in which
    // the player dies is thus included, and the one that starts the run is not.
    if (movedLastFrame_) current_.seconds += engine::Time::deltaTime;
    movedLastFrame_ = RunnerController::start && !RunnerController::PlayerDead;
    // A clock banks five seconds of speed-up at once; nothing else raises it during a run.
    const float speedUp = RunnerController::speedUpAgain;
    // Rounding absorbs what drains away within the frame: a rise of 4.98 counts as one clock, 9.98
    // as two.
    if (speedUp > lastSpeedUp_ + 1) current_.clocksHit += int(std::lround((speedUp - lastSpeedUp_) / 5));
    lastSpeedUp_ = speedUp;
}

void RunTally::heard(const engine::AudioClip& clip) {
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
            // The mark stays until a new life clears it, so a revive followed by empty health is
            // not put down to the obstacle.
            ++current_.obstaclesHit;
            current_.killedByObstacle = true;
        }
    }
}

const RunRecord& RunTally::end(bool revived) {
    // Souls add to the stock and used buffs take from it, hence the opposite order of the
    // subtractions below.
    const Stock now = stockNow();
    current_.distance = RunnerController::distance;
    current_.score = RunnerController::Score;
    current_.armouredSouls = now.armoured - stockAtStart_.armoured;
    current_.moneySouls = now.money - stockAtStart_.money;
    current_.swindlerSouls = now.swindler - stockAtStart_.swindler;
    // Every collected soul plays the collect sound, special ones included.
    const int special = current_.armouredSouls + current_.moneySouls + current_.swindlerSouls;
    // Twelve collect sounds with three special souls leave nine ordinary ones; the floor of 0
    // covers a stock that grew by more than was heard.
    current_.ordinarySouls = std::max(0, soulSounds_ - special);
    current_.clearScreenUsed = stockAtStart_.clearScreen - now.clearScreen;
    current_.invincibilityUsed = stockAtStart_.invincibility - now.invincibility;
    current_.doubleSoulsUsed = stockAtStart_.doubleSouls - now.doubleSouls;
    current_.revived = revived;
    return current_;
}

RunTally::Stock RunTally::stockNow() {
    const GameController* g = GameController::Instance;
    if (!g) return {};
    // The order must follow the declaration of Stock's fields, as the values are assigned by
    // position.
    return {g->ArmoredSoul,     g->MoneySoul,         g->SwindlerSoul,
            g->ClearScreenBuff, g->InvincibilityBuff, g->DoublePointsBuff};
}

} // namespace sim
