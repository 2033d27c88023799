/*
 * Plays runs in the fixture's scene and checks the buffs, the pet ability and the short notices by
 * what they leave behind: the stock in GameController, the flags of RunnerController and the
 * objects shown. A test sets the stock and equipment, begins the run, presses, and then lets game
 * time pass, because effects end on a schedule and not with the call. Part of the run's state is
 * static in RunnerController; tests that set it by hand do so after beginRunning().
 */
#include "RunScene.h"

#include <functional>

using runtest::RunFixture;

namespace {

using Buffs = RunFixture;

// Member pointers let one test body drive every button: the method pressed, the count it takes
// from, and the flag that tells whether it may be pressed again.
struct BuffCase {
    const char* name;
    void (RunnerController::*press)();
    int32_t GameController::*held;
    bool RunnerController::*ready;
};

class BuffButtons : public RunFixture, public testing::WithParamInterface<BuffCase> {};

TEST_P(BuffButtons, TakeOneHeldBuffAndNothingWithNoneHeld) {
    const BuffCase& buff = GetParam();
    game->dailyChallenge = 7;
    beginRunning();
    // With none held the press must leave everything alone: the button stays ready and the daily
    // challenge does not count it.
    game->*buff.held = 0;
    (rc().*buff.press)();
    EXPECT_EQ(game->*buff.held, 0);
    EXPECT_TRUE(rc().*buff.ready);
    EXPECT_FLOAT_EQ(game->dailyChallengeProgress, 0);

    game->*buff.held = 2;
    (rc().*buff.press)();
    (rc().*buff.press)();
    // Two presses with two held: the first goes from 2 to 1 and clears the ready flag, and the
    // second finds the flag down, so neither the stock nor the challenge moves again.
    EXPECT_EQ(game->*buff.held, 1) << "a running buff takes no second one";
    EXPECT_FALSE(rc().*buff.ready);
    EXPECT_FLOAT_EQ(game->dailyChallengeProgress, 1);
    // Longer than the longest buff length in this file, 16 seconds, so one wait serves all the
    // cases.
    seconds(17.0f);
    EXPECT_TRUE(rc().*buff.ready);
}

INSTANTIATE_TEST_SUITE_P(Three, BuffButtons,
                         testing::Values(BuffCase{"ClearScreen", &RunnerController::ClearScreen,
                                                  &GameController::ClearScreenBuff, &RunnerController::CanClearScreen},
                                         BuffCase{"Invincibility", &RunnerController::Invincibility,
                                                  &GameController::InvincibilityBuff, &RunnerController::CanInvincible},
                                         BuffCase{"DoubleSouls", &RunnerController::DoubleSouls,
                                                  &GameController::DoublePointsBuff, &RunnerController::CanDouble}),
                         runtest::CaseName{});

TEST_F(Buffs, ClearScreenSweepsForAThirdOfASecond) {
    game->ClearScreenBuff = 1;
    beginRunning();
    rc().ClearScreen();
    EXPECT_TRUE(rc().ObstacleDestroyer->activeSelf());
    EXPECT_TRUE(rc().BuffEffects[slot(BuffEffect::ClearScreen)].object->activeSelf());
    // Still sweeping at 0.3 seconds and over at 0.4, which brackets the third of a second from
    // both sides.
    seconds(0.3f);
    EXPECT_TRUE(rc().ObstacleDestroyer->activeSelf());
    seconds(0.1f);
    EXPECT_FALSE(rc().ObstacleDestroyer->activeSelf());
    EXPECT_FALSE(rc().BuffEffects[slot(BuffEffect::ClearScreen)].object->activeSelf());
}

// How long, in seconds, each buff lasts with or without scythe 7: 8 and 12 without it, 11 and 16
// with it.
struct LengthCase {
    bool scythe7;
    float invincibleFor;
    float doubleFor;
};

class BuffLengths : public RunFixture, public testing::WithParamInterface<LengthCase> {};

TEST_P(BuffLengths, EndOnTimeEvenAfterDeath) {
    // Exactly one of the two scythes is equipped, so the lengths can be put down to scythe 7
    // alone.
    game->scythe1E = !GetParam().scythe7;
    game->scythe7E = GetParam().scythe7;
    game->InvincibilityBuff = game->DoublePointsBuff = 1;
    beginRunning();
    rc().Invincibility();
    rc().DoubleSouls();
    EXPECT_TRUE(RunnerController::Invincible);
    EXPECT_EQ(RunnerController::PointsCalc, 2);
    EXPECT_EQ(countTagged("Shield"), 1);
    EXPECT_FLOAT_EQ(rc().healthLoss, 0);
    ads.rewardedReady = false;
    die(); // stopping the routines leaves the scheduled ends in place
    seconds(GetParam().invincibleFor - 0.1f);
    EXPECT_TRUE(RunnerController::Invincible);
    seconds(0.2f);
    EXPECT_FALSE(RunnerController::Invincible);
    EXPECT_FLOAT_EQ(rc().healthLoss, 0.042f);
    // The waits add up to just before and just after each end. For 8 and 12: 7.9 and 8.1 seconds
    // around the first, then 12 - 8 - 0.2 = 3.8 more reaches 11.9, and the last 0.2 passes 12.
    seconds(GetParam().doubleFor - GetParam().invincibleFor - 0.2f);
    EXPECT_EQ(RunnerController::PointsCalc, 2);
    seconds(0.2f);
    EXPECT_EQ(RunnerController::PointsCalc, 1);
}

INSTANTIATE_TEST_SUITE_P(Scythes, BuffLengths, testing::Values(LengthCase{false, 8, 12}, LengthCase{true, 11, 16}));

// shortOfFull is taken off the full charge, pending stands for a request already made, and
// activates is what the press should achieve.
struct PetAbilityCase {
    const char* name;
    int pet;
    float shortOfFull;
    bool pending;
    bool dead;
    bool activates;
};

class PetAbilities : public RunFixture, public testing::WithParamInterface<PetAbilityCase> {};

TEST_P(PetAbilities, NeedAnExactlyFullChargeNoPendingRequestAndALivingReaper) {
    const PetAbilityCase& c = GetParam();
    // Pet 3 is cleared before the case's own pet is set, so that two are not equipped at once. The
    // array turns the pet's number, from 1, into its flag.
    game->pet3E = false;
    bool* pets[] = {&game->pet1E, &game->pet2E, &game->pet3E, &game->pet4E, &game->pet5E, &game->pet6E, &game->pet7E};
    *pets[c.pet - 1] = true;
    game->dailyChallenge = 1;
    beginRunning();
    const float full = RunnerController::PetChargeMax;
    RunnerController::PetCharge = full - c.shortOfFull;
    RunnerController::PetActivated = c.pending;
    RunnerController::PlayerDead = c.dead;
    rc().PetAbility();
    // A request already pending stays up although this press did nothing, hence the "or"; that the
    // charge is kept and the challenge does not count shows that the press was refused.
    EXPECT_EQ(RunnerController::PetActivated, c.activates || c.pending);
    EXPECT_FLOAT_EQ(RunnerController::PetCharge, c.activates ? 0 : full - c.shortOfFull);
    EXPECT_FLOAT_EQ(game->dailyChallengeProgress, c.activates ? 1 : 0);
}

// The last two cases have a full charge and a living reaper and are refused for the pet alone, so
// the charge is not the sole condition.
INSTANTIATE_TEST_SUITE_P(Requests, PetAbilities,
                         testing::Values(PetAbilityCase{"Full", 4, 0, false, false, true},
                                         PetAbilityCase{"OneShort", 4, 1, false, false, false},
                                         PetAbilityCase{"StillPending", 4, 0, true, false, false},
                                         PetAbilityCase{"ReaperDead", 4, 0, false, true, false},
                                         PetAbilityCase{"DogSetsItselfOff", 2, 0, false, false, false},
                                         PetAbilityCase{"PetWithoutCharge", 1, 0, false, false, false}),
                         runtest::CaseName{});

TEST_F(Buffs, ASpecialSoulShowsItsNoticeBriefly) {
    beginRunning();
    // The flag is a request: the next frame takes it back down and shows the notice, which has
    // hidden itself again by 0.6 seconds.
    RunnerController::specialSoul = true;
    frames(1);
    EXPECT_FALSE(RunnerController::specialSoul);
    EXPECT_TRUE(rc().Special->activeSelf());
    seconds(0.6f);
    EXPECT_FALSE(rc().Special->activeSelf());
}

/// How the controller's routines are all stopped while a notice shows.
enum class Stop { DeathAfterTheTutorial, DeathInTheTutorial, WatchingTheOffer };

struct StoppedNoticeCase {
    const char* name;
    Stop stop;
};

class StoppedNotices : public RunFixture, public testing::WithParamInterface<StoppedNoticeCase> {};

// A notice is normally hidden by the routine that showed it. Stopping all routines cuts that off,
// so whatever stops them has to hide the notice too, or it would stay on the screen.
TEST_P(StoppedNotices, AreHiddenWithTheirRoutines) {
    const Stop stop = GetParam().stop;
    game->CompletedTutorial = stop != Stop::DeathInTheTutorial;
    // The offer appears on death only with an advertisement ready, so just the case that watches
    // one gets it.
    ads.rewardedReady = stop == Stop::WatchingTheOffer;
    beginRunning();
    RunnerController::start = true; // the tutorial's run starts by a touch, not by Play
    engine::GameObject* notice = rc().Clock;
    if (stop == Stop::WatchingTheOffer) {
        // A special soul taken in the step of death: its notice starts after the death is handled.
        notice = rc().Special;
        RunnerController::specialSoul = true;
        die();
        ASSERT_TRUE(shown(2));
        ASSERT_TRUE(notice->activeSelf());
        rc().Ad();
    } else {
        RunnerController::SpeedUp = RunnerController::justHitClock = true;
        frames(1);
        ASSERT_TRUE(notice->activeSelf());
        die();
    }
    EXPECT_FALSE(notice->activeSelf());
    // Time passes once more to show that no routine left over brings the notice back.
    seconds(1.5f);
    EXPECT_FALSE(notice->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Stops, StoppedNotices,
                         testing::Values(StoppedNoticeCase{"DeathAfterTheTutorial", Stop::DeathAfterTheTutorial},
                                         StoppedNoticeCase{"DeathInTheTutorial", Stop::DeathInTheTutorial},
                                         StoppedNoticeCase{"WatchingTheOffer", Stop::WatchingTheOffer}),
                         runtest::CaseName{});

} // namespace
