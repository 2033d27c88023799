/*
 * Registers the run's state under text keys such as "RunnerController.health". It hands over
 * pointers to the fields, not their present values: shared fields go through addStatic, fields of
 * a controller object through addMember. Two macros local to the function build each key and its
 * pointer from the same word.
 */
#include "platform/Fields.h"
#include "run/RunnerController.h"
#include "run/Souls.h"

void RunnerController::registerFields() {
    using engine::Fields;
// The # turns the word into text, so renaming a field also changes its key. The semicolon is part
// of the macro, which is why the uses below have none.
#define DUSKVALE_STATIC(field) Fields::addStatic("RunnerController." #field, &RunnerController::field);
    DUSKVALE_STATIC(health)
    DUSKVALE_STATIC(speedUpLength)
    DUSKVALE_STATIC(speedUpAgain)
    DUSKVALE_STATIC(Score)
    DUSKVALE_STATIC(distance)
    DUSKVALE_STATIC(start)
    DUSKVALE_STATIC(canStart)
    DUSKVALE_STATIC(PlayerDead)
    DUSKVALE_STATIC(SpeedUp)
    DUSKVALE_STATIC(PetCharge)
    DUSKVALE_STATIC(PetChargeMax)
    DUSKVALE_STATIC(healthGain)
    DUSKVALE_STATIC(PetActivated)
    DUSKVALE_STATIC(Invincible)
    DUSKVALE_STATIC(PointsCalc)
    DUSKVALE_STATIC(newPreset)
    DUSKVALE_STATIC(jesterCount)
    DUSKVALE_STATIC(justDied)
    DUSKVALE_STATIC(justHitClock)
    DUSKVALE_STATIC(specialSoul)
    DUSKVALE_STATIC(tutDeac)
    DUSKVALE_STATIC(paused)
#undef DUSKVALE_STATIC
#define DUSKVALE_MEMBER(field) Fields::addMember("RunnerController." #field, &RunnerController::field);
    DUSKVALE_MEMBER(healthLoss)
    DUSKVALE_MEMBER(distanceIncreaseFactor)
    DUSKVALE_MEMBER(speedIncreaseFactor)
    DUSKVALE_MEMBER(record)
    DUSKVALE_MEMBER(spawnRate)
    DUSKVALE_MEMBER(randomPreset)
    DUSKVALE_MEMBER(IncreaseSpeed)
    DUSKVALE_MEMBER(IncreaseDistance)
    DUSKVALE_MEMBER(IncreaseSpawnRate)
    DUSKVALE_MEMBER(IncreaseHealth)
    DUSKVALE_MEMBER(justGotNoHealth)
    DUSKVALE_MEMBER(justFull)
    DUSKVALE_MEMBER(CanClearScreen)
    DUSKVALE_MEMBER(CanInvincible)
    DUSKVALE_MEMBER(CanDouble)
    DUSKVALE_MEMBER(abilityLengthI)
    DUSKVALE_MEMBER(abilityLengthD)
    DUSKVALE_MEMBER(initialSpeedCap)
    DUSKVALE_MEMBER(initialSpawnCap)
    DUSKVALE_MEMBER(canWatchAd)
    DUSKVALE_MEMBER(canDie)
    DUSKVALE_MEMBER(TimeNextIncrease)
#undef DUSKVALE_MEMBER
    Fields::addStatic("Souls.speed.x", &Souls::speed.x);
    // RunnerController::fixedUpdate assigns both parts of this speed in each step, so a value
    // written through these keys lasts until the next one.
    Fields::addStatic("Souls.speed.y", &Souls::speed.y);
}
