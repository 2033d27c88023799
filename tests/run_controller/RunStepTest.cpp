/*
 * Drives a RunnerController through a scene of fakes one fixed step at a time and checks the rules
 * of a single run, from its start to try-again. What the controller reads at its start, such as
 * loadout flags, deaths or leftover static fields, has to be set before begin() or beginRunning().
 * Values of the running game are written afterwards, followed by just enough frames for the
 * controller to react. begin() stays at the prompt, where health does not drain, while
 * beginRunning() also presses play. The parameterised fixtures add a table of inputs and expected
 * results to the same scene.
 */
#include "RunScene.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Fields.h"
#include "platform/Input.h"
#include "run/Hazards.h"
#include "run/Souls.h"

#include <cmath>

using runtest::RunFixture;

namespace {

using RunStep = RunFixture;

TEST_F(RunStep, StartResetsTheRunAndRegistersTheListener) {
    // Static fields outlive a scene load. They are dirtied here, after the fixture's constructor
    // has reset them, so only the controller's own start can bring the values back.
    RunnerController::Score = 99;
    RunnerController::PlayerDead = true;
    RunnerController::paused = true;
    engine::Time::timeScale = 0.4f; // the last run's slow time, cut off by try-again
    begin();
    EXPECT_EQ(ads.listener, "AdEventListener");
    EXPECT_EQ(RunnerController::Score, 0);
    EXPECT_FALSE(RunnerController::PlayerDead);
    EXPECT_FALSE(RunnerController::paused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_FLOAT_EQ(RunnerController::health, 1);
    EXPECT_FLOAT_EQ(RunnerController::speedUpAgain, 5);
    EXPECT_EQ(Souls::speed, (engine::Vec2{-14, 0})) << "each step sets the drift from the speed factor";
    EXPECT_FALSE(RunnerController::canStart);
    // Play opens up between the first frame and 0.55 s, and the portal is gone by about 1.15 s.
    // The 1 s wait in beginRunning() relies on the first of these.
    seconds(0.55f);
    EXPECT_TRUE(RunnerController::canStart);
    seconds(0.6f);
    EXPECT_FALSE(refs.portal->activeSelf());
}

// A distance factor per second and the whole units that one step of 0.02 s must add for it.
struct DistanceCase {
    float factor;
    float perStep;
};

class DistanceRule : public RunFixture, public testing::WithParamInterface<DistanceCase> {};

TEST_P(DistanceRule, RoundsEachStepHalvesToEven) {
    beginRunning();
    rc().distanceIncreaseFactor = GetParam().factor;
    // A round start value set after play leaves exactly one step's gain to compare: factor 130
    // gives 2.6, rounded to 3, so 103.
    RunnerController::distance = 100;
    frames(1);
    EXPECT_FLOAT_EQ(RunnerController::distance, 100 + GetParam().perStep);
}

// The 2.5 case is the telling one. Rounding halves up would also turn 1.5 into 2, but it would
// make 3 of 2.5.
INSTANTIATE_TEST_SUITE_P(AtAStepOf20ms, DistanceRule,
                         testing::Values(DistanceCase{26, 1},    // 0.52
                                         DistanceCase{20, 0},    // 0.4: a slow step adds nothing
                                         DistanceCase{75, 2},    // 1.5
                                         DistanceCase{125, 2},   // 2.5 goes to the even 2
                                         DistanceCase{130, 3})); // 2.6

TEST_F(RunStep, StartFactorAddsOnePerStepAndTheTextShowsWholeNumbers) {
    beginRunning();
    // 26 * 0.02 is 0.52, which rounds to 1 a step. Should the first difficulty rise fall within
    // these 50 steps, 35.5 * 0.02 is 0.71 and still adds 1.
    frames(50);
    EXPECT_FLOAT_EQ(RunnerController::distance, 50);
    RunnerController::distance = 1234;
    frames(1);
    // The same frame also adds its 1 to the distance, so the text holds the value from before that
    // addition.
    EXPECT_EQ(refs.distanceText->text, "1234");
}

TEST_F(RunStep, DifficultyRisesOncePerSecondAndStopsAtTheCap) {
    beginRunning();
    seconds(3.2f); // each increase waits 1 s (2 s for health), then re-arms on the next step
    EXPECT_NEAR(rc().speedIncreaseFactor, -3 * 0.056f, 1e-4f);
    EXPECT_NEAR(rc().distanceIncreaseFactor, 26 + 3 * 9.5f, 1e-3f);
    EXPECT_NEAR(rc().spawnRate, 0.85f - 3 * 0.0033f, 1e-4f);
    EXPECT_NEAR(rc().healthLoss, 0.0455f + 0.00008f, 1e-6f);
    // This value is already past the speed cap. The 1.1 s that follow let the increase in progress
    // land, so atCap is read only once the factor has settled.
    rc().speedIncreaseFactor = -14.01f;
    seconds(1.1f); // the change already waiting may pass the cap once
    const float atCap = rc().speedIncreaseFactor;
    const float before = rc().TimeNextIncrease;
    seconds(2.0f);
    EXPECT_FLOAT_EQ(rc().speedIncreaseFactor, atCap) << "at the cap the drift no longer speeds up";
    EXPECT_NEAR(before - rc().TimeNextIncrease, 2.0f, 0.05f);
    // Ends the countdown at once instead of waiting it out. The next step then moves both caps
    // further, to -21 for speed and 0.1 for the spawn rate.
    rc().TimeNextIncrease = 0;
    frames(1);
    EXPECT_EQ(rc().initialSpeedCap, -21);
    EXPECT_FLOAT_EQ(rc().initialSpawnCap, 0.1f);
}

// Expected length of a speed-up in steps of 0.02 s: 500 steps are 10 s and 250 are 5 s.
// afterAnEndedSpeedUp first lets another clock's speed-up run out, which uses up the banked extra
// 5 s.
struct ClockCase {
    const char* name;
    bool afterAnEndedSpeedUp;
    int steps;
};

class ClockSpeedUp : public RunFixture, public testing::WithParamInterface<ClockCase> {
protected:
    /// A clock drifting into the reaper's body, as a wave brings it; true once it has been hit.
    bool hitClock() {
        // Built on the first hit and kept for the second, so that a test hitting two clocks still
        // has a single body.
        if (!reaperBody) {
            reaperBody = &e.create("ReaperBody");
            reaperBody->setTag("Grave1");
            reaperBody->localPosition = {0, -20, 0}; // clear of the wave spawns
            reaperBody->add<engine::Collider>(0.5f);
        }
        const engine::Template clock{"Clock", [](engine::GameObject& root) {
                                         root.add<engine::Body>();
                                         root.add<engine::Collider>(0.5f);
                                         root.add<TimeSlow>();
                                     }};
        // The clock starts 1.5 units to the right, clear of the body, so the hit has to come from
        // its own drift within the 10 frames allowed.
        e.instantiate(clock, reaperBody->position() + engine::Vec3{1.5f, 0, 0});
        return framesUntil([] { return RunnerController::SpeedUp; }, 10);
    }
    /// Waits for a speed-up to run out, for at most twice as long as the longest one lasts.
    bool speedUpEnds() {
        // In the 250-step case the limit is 600 frames, which still covers the 500 steps of the
        // first speed-up that it also waits for.
        return framesUntil([] { return !RunnerController::SpeedUp; }, 2 * GetParam().steps + 100);
    }

    engine::GameObject* reaperBody = nullptr;
};

TEST_P(ClockSpeedUp, LastsItsBankedSeconds) {
    beginRunning();
    if (GetParam().afterAnEndedSpeedUp) {
        ASSERT_TRUE(hitClock());
        ASSERT_TRUE(speedUpEnds());
    }
    ASSERT_TRUE(hitClock());
    // The scene's wave templates carry only a probe, so the clock made by hitClock() is the one
    // TimeSlow that could be found.
    EXPECT_EQ(e.findComponent<TimeSlow>(), nullptr) << "the clock is gone with its hit";
    // The length is taken from the engine's step counter, not from the frames run here. The
    // tolerance of 3 covers the steps lost around the hit and the end.
    const long long first = engine::Time::stepCount;
    frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.75f);
    EXPECT_TRUE(refs.clockNotice->activeSelf());
    ASSERT_TRUE(speedUpEnds());
    EXPECT_NEAR(double(engine::Time::stepCount - first), GetParam().steps, 3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ClockSpeedUp,
                         testing::Values(ClockCase{"FirstOfTheRunGetsTheBanked5Plus5", false, 500},
                                         ClockCase{"LaterOnesGet5", true, 250}),
                         runtest::CaseName{});

TEST_F(RunStep, SpeedUpHoldsTheHealthDrainStill) {
    beginRunning();
    seconds(2.5f); // one increase done, the next one waiting
    RunnerController::SpeedUp = true;
    // Enough banked time that the speed-up cannot run out during the 6 s below, even at the raised
    // time scale. Without the hold, about four increases would be in by 8.5 s instead of two.
    RunnerController::speedUpAgain = 100;
    seconds(6.0f);
    EXPECT_NEAR(rc().healthLoss, 0.0455f + 2 * 0.00008f, 1e-6f) << "only the increase already waiting applies";
}

struct HealthCase {
    float health;
    float shown;
    bool low;
};

class HealthCap : public RunFixture, public testing::WithParamInterface<HealthCase> {};

TEST_P(HealthCap, IsCutToOneAndWarnsBelowAQuarter) {
    begin(); // not running: no drain blurs the value
    RunnerController::health = GetParam().health;
    frames(1);
    EXPECT_FLOAT_EQ(RunnerController::health, GetParam().shown);
    EXPECT_EQ(refs.fuelLow->getBool("Low"), GetParam().low);
}

// 0.25 and 0.2499 sit on either side of the limit: exactly a quarter does not warn yet.
INSTANTIATE_TEST_SUITE_P(Values, HealthCap,
                         testing::Values(HealthCase{1.4f, 1, false}, HealthCase{0.25f, 0.25f, false},
                                         HealthCase{0.2499f, 0.2499f, true}, HealthCase{0.05f, 0.05f, true}));

TEST_F(RunStep, AnObstacleDeathEmptiesTheHealthBarWhileTheWarningBlinks) {
    beginRunning();
    seconds(1.0f);
    // Makes sure the slow drain has left the bar nearly full, so the 0 below can only come from
    // the crash.
    ASSERT_GT(rc().HealthBar->localScale.y, 0.9f);
    ObstacleKind::harm();
    frames(2);
    EXPECT_FLOAT_EQ(rc().HealthBar->localScale.y, 0) << "the bar shows the health the crash took";
    EXPECT_TRUE(refs.fuelLow->getBool("Low"));
}

struct ScytheCase {
    int scythe;
    float petChargeMax, healthGain, invincibleFor, doubleFor;
};

class Scythes : public RunFixture, public testing::WithParamInterface<ScytheCase> {};

TEST_P(Scythes, ChangeTheRunAtItsStart) {
    // The fixture equips scythe 1 and pet 3. Both are cleared so that the scythe under test and
    // pet 4 are the only ones of their kind at the start.
    game->scythe1E = false;
    game->pet3E = false;
    game->pet4E = true; // fills at 40
    bool* flags[] = {&game->scythe1E, &game->scythe2E, &game->scythe3E, &game->scythe4E,
                     &game->scythe5E, &game->scythe6E, &game->scythe7E};
    *flags[GetParam().scythe - 1] = true;
    begin();
    EXPECT_NEAR(RunnerController::PetChargeMax, GetParam().petChargeMax, 1e-3f);
    EXPECT_FLOAT_EQ(RunnerController::healthGain, GetParam().healthGain);
    EXPECT_FLOAT_EQ(rc().abilityLengthI, GetParam().invincibleFor);
    EXPECT_FLOAT_EQ(rc().abilityLengthD, GetParam().doubleFor);
}

// The row for scythe 1 holds the plain values, and each other row differs from it only by its own
// effect. Scythe 4 lowers the charge needed from 40 to 40 - 40 / 3.34, about 28.02.
INSTANTIATE_TEST_SUITE_P(Effects, Scythes,
                         testing::Values(ScytheCase{1, 40, 0.3f, 8, 12}, ScytheCase{4, 40 - 40 / 3.34f, 0.3f, 8, 12},
                                         ScytheCase{5, 40, 0.36f, 8, 12}, ScytheCase{7, 40, 0.3f, 11, 16}));

TEST_F(RunStep, DeathsAreCappedAtTwoOnEveryStart) {
    game->deaths = 7;
    begin();
    EXPECT_EQ(game->deaths, 2);
}

TEST_F(RunStep, LoadoutPlacesOneReaperOnePetAndOneTheme) {
    // Exactly one flag of each kind is left on, with pet 3 kept from the fixture. The templates
    // are named by number, so the names found below tell which entry was picked.
    game->skin1E = false;
    game->skin5E = true;
    game->theme1E = false;
    game->theme3E = true;
    begin();
    ASSERT_EQ(countTagged("Player"), 1);
    EXPECT_EQ(rc().zize, e.findWithTag("Player"));
    EXPECT_EQ(rc().zize->name(), "Skin5");
    ASSERT_EQ(countTagged("PetOf"), 1);
    EXPECT_EQ(e.findWithTag("PetOf")->name(), "Pet3");
    EXPECT_FLOAT_EQ(RunnerController::PetChargeMax, 25);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(rc().BackGroundElements[size_t(n - 1)]->activeSelf(), n == 3);
}

TEST_F(RunStep, PetOneKeepsTheOldChargeAndItsBarStill) {
    // Pet 1 sets no maximum of its own, so this static value must survive the start. Even a charge
    // of 500, far above it, must neither move the bar nor raise a full flag.
    RunnerController::PetChargeMax = 123;
    game->pet3E = false;
    game->pet1E = true;
    beginRunning();
    RunnerController::PetCharge = 500;
    frames(1);
    EXPECT_FLOAT_EQ(RunnerController::PetChargeMax, 123);
    EXPECT_FLOAT_EQ(rc().PetChargeBar->localScale.y, 1);
    EXPECT_FALSE(rc().PetChargeFull->getBool("Full"));
    EXPECT_FALSE(rc().PetChargeFull->getBool("CerbFull"));
}

TEST_F(RunStep, TheFullChargeIsCappedAndAnnouncedOnce) {
    beginRunning();
    // Pet 3 is full at 25, so 30 is cut back to 25 and counts as full.
    RunnerController::PetCharge = 30;
    frames(1);
    EXPECT_FLOAT_EQ(RunnerController::PetCharge, 25);
    EXPECT_TRUE(rc().PetChargeFull->getBool("Full"));
    EXPECT_TRUE(rc().PetReady->activeSelf());
    seconds(1.0f);
    EXPECT_FALSE(rc().PetReady->activeSelf()) << "shown once, not again on every full step";
    RunnerController::PetCharge = -4;
    frames(1);
    EXPECT_FLOAT_EQ(RunnerController::PetCharge, 0);
}

TEST_F(RunStep, TutorialRunStartsOnlyOnATouchTheGuideAllows) {
    game->CompletedTutorial = false;
    begin();
    EXPECT_FALSE(refs.pauseButton->activeSelf());
    EXPECT_FALSE(shown(0));
    // Set by hand so that CanContinue alone decides whether the first touch starts the run.
    RunnerController::canStart = true; // the tutorial's guide allows it
    ZizeL::CanContinue = false;
    engine::Input::touchDown(0, {600, 300});
    frames(2);
    EXPECT_FALSE(RunnerController::start);
    // The finger has to lift, with frames for the release to be seen, before the next touchDown
    // can count as a new touch.
    engine::Input::touchUp(0, {600, 300});
    frames(2);
    ZizeL::CanContinue = true;
    engine::Input::touchDown(0, {600, 300});
    frames(1);
    EXPECT_TRUE(RunnerController::start);
    EXPECT_TRUE(RunnerController::tutDeac);
    EXPECT_EQ(spawned.size(), 1u) << "the tutorial's own pattern opens the run";
    seconds(2.0f);
    EXPECT_FALSE(refs.pauseButton->activeSelf());
}

TEST_F(RunStep, FieldsAreReachableByName) {
    // Registered before the scene exists, yet the writes below must reach the controller that
    // begin() creates. The last two checks read them back through that controller.
    RunnerController::registerFields();
    begin();
    const std::pair<const char*, double> writes[] = {
        {"RunnerController.health", 0.5},   {"RunnerController.Score", 7}, {"RunnerController.spawnRate", 0.4},
        {"RunnerController.canWatchAd", 0}, {"Souls.speed.x", -3},         {"Souls.speed.y", 2}};
    for (const auto& [name, value] : writes) {
        const engine::Fields::Field* field = engine::Fields::find(name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_TRUE(field->set(value));
        EXPECT_NEAR(*field->get(), value, 1e-6) << name;
    }
    EXPECT_FLOAT_EQ(rc().spawnRate, 0.4f);
    EXPECT_FALSE(rc().canWatchAd);
}

TEST_F(RunStep, AnEmptySceneRunsDiesAndEndsWithoutCrashing) {
    // This controller has no references set and empty lists, so every call below has to cope with
    // missing objects. buildRun() has not run either, so rc() and refs must not be used here.
    e.addScene(3, [](engine::Engine& engine) { engine.create("Runner").add<RunnerController>(); });
    e.loadSceneNow(3);
    frames(60);
    auto* c = e.findComponent<RunnerController>();
    ASSERT_NE(c, nullptr);
    c->Play();
    RunnerController::newPreset = true;
    RunnerController::specialSoul = true;
    RunnerController::PetCharge = 100;
    // One of each buff is in stock, so the three calls below have something to spend.
    game->ClearScreenBuff = game->InvincibilityBuff = game->DoublePointsBuff = 1;
    c->ClearScreen();
    c->Invincibility();
    c->DoubleSouls();
    frames(120);
    die();
    c->NoAd();
    seconds(1.0f);
    c->Pause();
    c->Continue();
    c->TryAgain();
    seconds(2.0f);
    // Try-again leads from scene 3 to the run scene. The controller in c belonged to the scene
    // left behind, so it must not be used after this load.
    EXPECT_EQ(e.sceneIndex(), RunScene);
}

} // namespace
