/*
 * Puts drifting hazards and the health pickup on top of tagged colliders, runs one physics step
 * and reads the outcome from RunnerController's static fields, the recorded sounds and whether the
 * object still exists. The run state and the recorded events outlive a single case, so the table
 * loops end each pass with clearStage and set their starting values again at the top. Flags on the
 * GameController are not part of that reset and hold until the test changes them. Cases that draw
 * a random number seed the generator just before the step.
 */
#include "run/Hazards.h"

#include "DrifterFixture.h"

using namespace drifters;
using Run = RunnerController;

namespace {

struct HazardsTest : Drifters {
    /// Whether the reaper came to any harm from a hazard.
    static bool harmed() {
        // Compares against the charge that resetHarm sets. After a plain resetRun the charge is 0,
        // so this would report harm although nothing was touched; call resetHarm before relying on
        // it.
        return Run::PlayerDead || Run::justDied || Run::PetCharge != 20 || Run::SpeedUp || Run::speedUpAgain != 0;
    }
    void resetHarm() {
        resetRun();
        // A charge above zero is needed to see a jester take some away: 20 falls to 10 in the harm
        // test, while a charge of 0 could hide the loss.
        Run::PetCharge = 20;
    }
    template <class H> void touchReaper() {
        drifter<H>();
        toucher("Grave1");
    }
};

// The hazard is expected to break without harm when breaks is true, and to do its usual harm when
// it is false.
struct BreakCase {
    int draw;
    bool breaks;
};

template <class H> void checkBreaks(HazardsTest& t) {
    // Stays set for every pass, because clearStage resets the run but not the progress object.
    t.progress->scythe3E = true;
    // Curve values 0, 0.8 and near 10; draws 0 to 28 break, 29 in a hundred, as the wardrobe tells.
    const BreakCase cases[] = {{0, true}, {20, true}, {28, true}, {29, false}, {99, false}};
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(std::string(H::kTypeName) + " draw " + std::to_string(c.draw));
        t.resetHarm();
        t.template touchReaper<H>();
        // Seeds after the objects are in place and right before the step, so that the hazard's
        // break draw is the next one taken. A draw made in between would use up the chosen value.
        seedNextDraw(c.draw);
        t.step();
        EXPECT_EQ(t.played("ObstacleBreak"), c.breaks ? 1 : 0);
        EXPECT_EQ(HazardsTest::harmed(), !c.breaks);
        // The hazard must go in both outcomes, broken or not; only the harm and the sound differ.
        EXPECT_EQ(t.e.template findComponent<H>(), nullptr);
        t.clearStage();
    }
}

TEST_F(HazardsTest, ScytheThreeBreaksEachHazardOnLowDraws) {
    checkBreaks<Obstacle>(*this);
    checkBreaks<PetDistract>(*this);
    checkBreaks<TimeSlow>(*this);
}

TEST_F(HazardsTest, EachHazardHarmsInItsOwnWay) {
    resetHarm();
    touchReaper<Obstacle>();
    step();
    EXPECT_TRUE(Run::PlayerDead);
    EXPECT_TRUE(Run::justDied);
    EXPECT_EQ(Run::health, 0);
    EXPECT_EQ(played("Crash"), 1);
    clearStage();

    resetHarm();
    touchReaper<PetDistract>();
    step();
    // One jester takes the charge from the 20 of resetHarm down to 10.
    EXPECT_FLOAT_EQ(Run::PetCharge, 10);
    EXPECT_EQ(played("Jester"), 1);
    EXPECT_FALSE(Run::PlayerDead);
    clearStage();

    // Two clocks at once: each adds its 5 s to what remains.
    Run::speedUpAgain = 3;
    // The 3 s left on the clock has to be set after clearStage, which zeroes it. The two clocks
    // sit 0.2 apart, close enough for both to overlap the one collider in the same step, so the
    // total is 3 + 5 + 5 = 13.
    drifter<TimeSlow>();
    drifter<TimeSlow>({0.2f, 0, 0});
    toucher("Grave1");
    step();
    EXPECT_TRUE(Run::SpeedUp);
    EXPECT_TRUE(Run::justHitClock);
    EXPECT_FLOAT_EQ(Run::speedUpAgain, 13);
    EXPECT_EQ(oneShots(), 0) << "the run controller plays the clock";
}

TEST_F(HazardsTest, AnInvincibleReaperIsNeverHarmedAndOnlyTheObstacleCrashes) {
    struct Case {
        // A member pointer lets the table choose which instantiation of touchReaper to run, since
        // the hazard type is a template argument.
        void (HazardsTest::*place)();
        int crashes;
    };
    const Case cases[] = {{&HazardsTest::touchReaper<Obstacle>, 1},
                          {&HazardsTest::touchReaper<PetDistract>, 0},
                          {&HazardsTest::touchReaper<TimeSlow>, 0}};
    for (const Case& c : cases) {
        resetHarm();
        progress->scythe3E = true; // no break draw either: the shield comes first
        Run::Invincible = true;
        (this->*c.place)();
        step();
        EXPECT_FALSE(harmed());
        EXPECT_EQ(played("Crash"), c.crashes);
        // Comparing the count of all one-shots with the crashes rules out any further sound, such
        // as ObstacleBreak, which would appear if the break draw were taken before the shield is
        // checked.
        EXPECT_EQ(oneShots(), c.crashes);
        EXPECT_EQ(e.findComponent<Obstacle>(), nullptr);
        EXPECT_EQ(e.findComponent<PetDistract>(), nullptr);
        EXPECT_EQ(e.findComponent<TimeSlow>(), nullptr);
        clearStage();
    }
}

TEST_F(HazardsTest, TheEdgeTheSwarmAndTheSweeperRemoveHazardsHarmlessly) {
    for (const char* tag : {"Death", "RatSwarm", "Grave2", "Scythe"}) {
        SCOPED_TRACE(tag);
        resetHarm();
        // The three hazards share one spot and so overlap each other as well as the tagged
        // collider; neither contact may cause harm or sound.
        drifter<Obstacle>();
        drifter<PetDistract>();
        drifter<TimeSlow>();
        toucher(tag);
        step();
        EXPECT_FALSE(harmed());
        EXPECT_EQ(oneShots(), 0);
        const bool removed = std::string(tag) != "Scythe"; // the scythe swings through hazards
        EXPECT_EQ(e.findComponent<Obstacle>() == nullptr, removed);
        EXPECT_EQ(e.findComponent<TimeSlow>() == nullptr, removed);
        clearStage();
    }
}

TEST_F(HazardsTest, HealthPickupRefillsOnceForEveryCollectorButNotForAPetOrTheEdge) {
    struct Case {
        // A row with one tag leaves the second pointer null, and the placing loop skips it.
        const char* tags[2];
        float health;
        int sounds;
    };
    const Case cases[] = {
        {{"Scythe"}, 0.3f, 1},
        {{"Grave1"}, 0.3f, 1},
        {{"RatSwarm"}, 0.3f, 1},
        {{"Grave2"}, 0.3f, 1},
        {{"Scythe", "Grave1"}, 0.3f, 1}, // counted once
        {{"Pet"}, 0, 0},
        {{"Death"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tags[0]);
        drifter<HealthFuel>().particleEffect = effect;
        for (const char* t : c.tags)
            if (t) toucher(t);
        step();
        // The gain is the healthGain of 0.3 set by resetRun, so a collected pickup gives 0.5 + 0.3
        // = 0.8. With Scythe and Grave1 together the result is still 0.8, not 1.1.
        EXPECT_NEAR(Run::health, 0.5f + c.health, 1e-6);
        EXPECT_EQ(played("Health"), c.sounds);
        EXPECT_EQ(effects(), c.sounds);
        clearStage();
    }
}

TEST_F(HazardsTest, EverythingGoesWhenTheReaperDiesAndFollowsTheDriftOtherwise) {
    HealthFuel& fuel = drifter<HealthFuel>();
    Obstacle& rock = drifter<Obstacle>({0, 3, 0});
    // Set after both objects exist and before the step, so the step has to copy the shared drift
    // speed into the pickup's body and the obstacle's speed field. The obstacle stands 3 units up,
    // clear of the pickup.
    Souls::speed = {-17, 0};
    step();
    EXPECT_EQ(fuel.rb->velocity, (engine::Vec2{-17, 0}));
    EXPECT_EQ(rock.speed, (engine::Vec2{-17, 0}));
    Run::PlayerDead = true;
    step();
    EXPECT_EQ(e.findComponent<HealthFuel>(), nullptr);
    EXPECT_EQ(e.findComponent<Obstacle>(), nullptr);
    // Removal by the reaper's death must not count as a collection, so the health stays where it
    // was.
    EXPECT_FLOAT_EQ(Run::health, 0.5f);
}

} // namespace
