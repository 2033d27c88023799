/*
 * Drives the run one fixed step at a time: it settles health and death, then the speed-up clock,
 * then moves the run on and publishes the drift that souls follow. CheckHealth raises justDied,
 * and one of the two death handlers, chosen by CompletedTutorial, consumes it. While start is set,
 * Advance adds distance, drains health and launches the timed increases that make the run harder.
 * Those increases run as routines, and flags on the controller keep them from overlapping.
 */
#include "platform/Input.h"
#include "platform/Numbers.h"
#include "platform/Time.h"
#include "platform/sdk/Sdk.h"
#include "progress/GameController.h"
#include "run/Pets.h"
#include "run/RunnerController.h"
#include "run/Souls.h"
#include "tutorial/TutorialFlags.h"

namespace {

constexpr float step = engine::Time::fixedDeltaTime;

void setBarHeight(engine::GameObject* bar, float height) {
    if (bar) bar->localScale = {1, height, 1};
}

void setText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

void RunnerController::fixedUpdate() {
    DailyChallenges();
    Notifications();
    SetVolume();
    CountDownToLaterCaps();
    if (record < distance && PlayerDead) startRoutine(RecordSave());
    ShowNumbers();
    CheckHealth();
    HandleDeath();
    if (!PlayerDead && Progress().CompletedTutorial && !paused) Show(PauseButton, true);
    HandleTutorialDeath();
    RunClockSpeedUp();
    // Special souls only raise this flag when caught, so several catches between two steps give a
    // single notice.
    if (specialSoul) {
        specialSoul = false;
        startRoutine(GotSpecial());
    }
    StartTutorialRun();
    if (start) Advance();
    // The drift is negative, towards the left: a factor of 0 gives -14, and one of -21 gives -35.
    Souls::speed = paused ? engine::Vec2{0, 0} : engine::Vec2{speedIncreaseFactor - 14, 0};
    ChargePet();
}

void RunnerController::SetVolume() {
    if (!ausc) return;
    const GameController& game = Progress();
    // Switched-off effects win over the theme, which otherwise lowers 0.65 to 0.3.
    ausc->volume = !game.sfx ? 0.0f : game.theme4E ? 0.3f : 0.65f;
}

void RunnerController::CountDownToLaterCaps() {
    // The countdown runs only once the speed factor has come down to its first cap; when it runs
    // out, the lower caps let speed and spawn rate go further.
    if (TimeNextIncrease > 0 && speedIncreaseFactor <= initialSpeedCap && !PlayerDead && start) {
        TimeNextIncrease -= step;
    } else if (TimeNextIncrease <= 0) {
        initialSpeedCap = -21;
        initialSpawnCap = 0.1f;
    }
}

void RunnerController::ShowNumbers() {
    const GameController& game = Progress();
    const std::string score = engine::formatInt(Score);
    const std::string metres = engine::formatInt(engine::roundToInt(distance));
    setText(text, score);
    setText(scoreEnd, score);
    setText(distanceText, metres);
    setText(distanceEnd, metres);
    setText(ClearScreenBuff, engine::formatInt(game.ClearScreenBuff));
    setText(InvincibleBuff, engine::formatInt(game.InvincibilityBuff));
    setText(DoublePointsBuff, engine::formatInt(game.DoublePointsBuff));
}

void RunnerController::CheckHealth() {
    if (health >= 1) health = 1;
    if (fuelLow) fuelLow->setBool("Low", health < 0.25f);
    // justGotNoHealth lets a death be raised once, although health stays at 0 on the following
    // steps.
    if (health <= 0 && !justGotNoHealth) {
        PlayerDead = justDied = justGotNoHealth = true;
        health = 0;
        // An obstacle takes the health at a blow, after the last drain step drew the bar.
        setBarHeight(HealthBar, health);
    }
}

void RunnerController::HandleDeath() {
    // While canDie is false justDied stays set, so the death is handled on a later step, once
    // canDie is true.
    if (!(PlayerDead && justDied && Progress().CompletedTutorial && canDie)) return;
    // Ends the running wave, any waiting increase and the notices.
    StopRoutines();
    justDied = false;
    Show(PauseButton, false);
    start = PetActivated = SpeedUp = false;
    speedUpAgain = 0;
    engine::Time::timeScale = 1;
    engine::Advertising& ads = engine::Sdk::ads();
    if (!ads.isRewardedReady()) ads.loadRewarded();
    // Readiness is asked again after the load request; without a ready ad, or when canWatchAd is
    // false, the run goes straight to ADclose.
    if (canWatchAd && ads.isRewardedReady()) {
        offerOpen_ = true;
        deadRoutine_ = startRoutine(Dead());
    } else {
        startRoutine(ADclose());
    }
}

void RunnerController::HandleTutorialDeath() {
    if (!(PlayerDead && justDied && !Progress().CompletedTutorial)) return;
    StopRoutines();
    start = false;
    justDied = false;
    engine::Time::timeScale = 1;
    SpeedUp = false;
    startRoutine(ADclose());
}

void RunnerController::RunClockSpeedUp() {
    const bool slowTime = Progress().pet4E && DullahanHead::slowTime;
    if (SpeedUp && speedUpAgain > 0 && !slowTime) {
        engine::Time::timeScale = 1.75f;
        speedUpAgain -= step;
        // This branch runs on every step of the speed-up, so the flag limits the sound and
        // TimeClock to one start per hit.
        if (justHitClock) {
            if (ausc) ausc->play();
            justHitClock = false;
            startRoutine(TimeClock());
        }
    } else if (speedUpAgain <= 0 && !slowTime) {
        // While the dullahan slows time it owns the time scale, and the speed-up waits for it.
        if (ausc) ausc->stop();
        speedUpAgain = 0;
        SpeedUp = false;
        // Written on every step without a speed-up, so a time scale set elsewhere lasts only until
        // the next step unless slowTime holds.
        engine::Time::timeScale = 1;
    }
}

void RunnerController::StartTutorialRun() {
    if (Progress().CompletedTutorial || engine::Input::touchCount() == 0) return;
    // A touch while the guide's text is still typing must not start the run under it.
    const bool began = engine::Input::getTouch(0).phase == engine::TouchPhase::Began;
    if (!(ZizeL::CanContinue && began && !start && canStart && !PlayerDead)) return;
    Show(ui, slot(RunUi::StartPrompt), false);
    PlayerDead = false;
    start = true;
    ArmIncreases();
    tutDeac = true;
    startRoutine(TutPreset());
}

void RunnerController::Advance() {
    // Distance is kept whole, with halves going to the even number: from 10, a gain of 0.5 falls
    // back to 10, while 0.6 gives 11.
    distance = engine::roundHalfEven(distance + step * distanceIncreaseFactor);
    if (newPreset) {
        startRoutine(SpawnSouls());
        newPreset = false;
    }
    health -= step * healthLoss;
    setBarHeight(HealthBar, health);
    StartIncreases();
}

// clang-format off
using RC = RunnerController;
// A cap pointer replaces the row's bound, so the 0 in the speed and spawn rows is not used and a
// changed cap takes effect on the next step.
const RC::Increase RC::increases_[4] = {
    //  value                    change    wait  bound   cap                   armed                   held by speed-up
    {&RC::healthLoss,             0.00008f, 2,    0.075f, nullptr,              &RC::IncreaseHealth,    true},
    {&RC::speedIncreaseFactor,    -0.056f,  1,    0,      &RC::initialSpeedCap, &RC::IncreaseSpeed,     false},
    {&RC::distanceIncreaseFactor, 9.5f,     1,    2970,   nullptr,              &RC::IncreaseDistance,  false},
    {&RC::spawnRate,              -0.0033f, 1,    0,      &RC::initialSpawnCap, &RC::IncreaseSpawnRate, false},
};
// clang-format on

void RunnerController::StartIncreases() {
    for (const Increase& increase : increases_) {
        const float value = this->*increase.value;
        const float bound = increase.cap ? this->*increase.cap : increase.bound;
        // The sign of change tells which side of the bound still has room. The last change may
        // overshoot: a speed factor of -20.99 with cap -21 still gets -0.056 and ends at -21.046.
        const bool shortOfBound = increase.change > 0 ? value < bound : value > bound;
        if (!shortOfBound || !(this->*increase.armed) || (increase.heldBySpeedUp && SpeedUp)) continue;
        // Disarmed before the start, so that later steps don't start a second wait for the same
        // value.
        this->*increase.armed = false;
        startRoutine(RunIncrease(increase));
    }
}

void RunnerController::ChargePet() {
    const GameController& game = Progress();
    auto setFull = [this](const char* parameter, bool full) {
        if (PetChargeFull) PetChargeFull->setBool(parameter, full);
    };
    if (PetCharge >= PetChargeMax && !game.pet1E && !game.pet2E) {
        PetCharge = PetChargeMax;
        setFull("Full", true);
        if (!justFull) {
            justFull = true;
            startRoutine(AbilityReady());
        }
    } else if (PetCharge < PetChargeMax) {
        setFull("Full", false);
    }
    // Pet 2 signals a full charge through its own parameter and without AbilityReady; with pet 1
    // equipped neither branch reports full.
    if (PetCharge >= PetChargeMax && game.pet2E && !game.pet1E) {
        PetCharge = PetChargeMax;
        setFull("CerbFull", true);
    } else if (PetCharge < PetChargeMax) {
        setFull("CerbFull", false);
    }
    if (PetCharge < 0) PetCharge = 0;
    // Pet 1 has no charge to show.
    if (!game.pet1E && PetCharge >= 0 && PetChargeMax != 0) setBarHeight(PetChargeBar, PetCharge / PetChargeMax);
}

// If the routine is stopped during its wait, neither the change nor the re-arming happens, and the
// value stays put until its flag is set again.
engine::Routine RunnerController::RunIncrease(const Increase& increase) {
    co_await engine::WaitSeconds{increase.waitSeconds};
    this->*increase.value += increase.change;
    this->*increase.armed = true;
}
