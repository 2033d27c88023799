/*
 * Checks how the reaper turns a held finger into velocity, when he must stand still, and how
 * contacts start his scythe swing. Most tests start from ZizeTest, which builds him at the origin
 * and runs one frame, then set the static run flags, place a touch or a tagged object and advance
 * physics steps. Tests that need something set before that first frame build on RunFixture
 * directly. The last test works with a bare engine and clears the shared input and run flag
 * itself.
 */
#include "RunFixture.h"

#include <cmath>
#include <ostream>
#include <string>

using namespace runtest;
using engine::Vec2;

namespace {

float speedOf(const engine::Body& body) { return std::hypot(body.velocity.x, body.velocity.y); }

class ZizeTest : public RunFixture {
protected:
    // Flags the reaper reads at start are already consumed when a test body begins; set such flags
    // in a test built on RunFixture instead.
    void SetUp() override {
        makeReaper();
        e.frame(kFrame); // starts the reaper; no physics step yet
    }
};

struct SteerCase {
    Vec2 touch;
    // Expected length of the velocity: a touch at (-1.2, 1.6) is 2 units away, and five times that
    // is 10.
    float speed;
};
void PrintTo(const SteerCase& c, std::ostream* os) { *os << "touch (" << c.touch.x << ", " << c.touch.y << ")"; }

class ZizeSteering : public ZizeTest, public ::testing::WithParamInterface<SteerCase> {};

// The reaper starts at the origin, so the touch position is itself the gap. One step is enough,
// since the velocity is set before the gap begins to shrink.
TEST_P(ZizeSteering, VelocityIsFiveTimesTheGapToTheFinger) {
    RunnerController::start = true;
    hold(GetParam().touch);
    steps(1);
    EXPECT_NEAR(body->velocity.x, GetParam().touch.x * 5, 1e-3);
    EXPECT_NEAR(body->velocity.y, GetParam().touch.y * 5, 1e-3);
    EXPECT_NEAR(speedOf(*body), GetParam().speed, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Gaps, ZizeSteering,
                         ::testing::Values(SteerCase{{0, 0}, 0}, SteerCase{{2, 0}, 10}, SteerCase{{0, -2}, 10},
                                           SteerCase{{-1.2f, 1.6f}, 10}));

struct TouchEndCase {
    const char* name;
    bool cancelled; ///< the system took the touch away instead of the finger lifting
};

class ZizeTouchEnd : public ZizeTest, public ::testing::WithParamInterface<TouchEndCase> {};

TEST_P(ZizeTouchEnd, ClosesTheGapAndStopsAtOnceWhenTheTouchEnds) {
    RunnerController::start = true;
    hold({2, 0});
    steps(10);
    const float x = reaper->position().x;
    // The speed falls with the gap, so after ten steps he is well on his way but has neither
    // reached nor overshot the finger.
    EXPECT_GT(x, 1.0f);
    EXPECT_LT(x, 2.0f);
    if (GetParam().cancelled)
        cancel();
    else
        lift({2, 0});
    steps(1);
    EXPECT_EQ(body->velocity, (Vec2{0, 0}));
    const float stoppedAt = reaper->position().x;
    steps(10);
    // Guards against drift: position as well as velocity must stay put once the touch is gone.
    EXPECT_FLOAT_EQ(reaper->position().x, stoppedAt);
}

INSTANTIATE_TEST_SUITE_P(Ends, ZizeTouchEnd,
                         ::testing::Values(TouchEndCase{"Lifted", false}, TouchEndCase{"Cancelled", true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct GateCase {
    bool start;
    bool dead;
    bool steers;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << "start " << c.start << ", dead " << c.dead; }

class ZizeRunGate : public ZizeTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ZizeRunGate, OnlyARunningLivingReaperFollowsTheFinger) {
    RunnerController::start = GetParam().start;
    RunnerController::PlayerDead = GetParam().dead;
    hold({2, 1});
    steps(5);
    // The finger is tracked even while the gate is shut; only the movement depends on the flags.
    EXPECT_EQ(zize->TouchPosition, (engine::Vec3{2, 1, 0}));
    EXPECT_EQ(reaper->position().x != 0, GetParam().steers);
    EXPECT_EQ(speedOf(*body) > 0, GetParam().steers);
}

// All four combinations of the two flags; only started and not dead may steer.
INSTANTIATE_TEST_SUITE_P(Flags, ZizeRunGate,
                         ::testing::Values(GateCase{true, false, true}, GateCase{false, false, false},
                                           GateCase{true, true, false}, GateCase{false, true, false}));

TEST_F(ZizeTest, StopZoneHaltsForOneTouchedStepThenSteeringResumes) {
    RunnerController::start = true;
    hold({3, 0});
    steps(1);
    // With a radius of 5 and the finger at 3, the reaper stays inside the zone throughout, so
    // steering resumes without his leaving it.
    engine::GameObject& zone = makeTagged("Stop", {0, 0, 0}, 5.0f);
    steps(1); // the contact begins after this step's steering
    EXPECT_TRUE(zize->stop);
    steps(1);
    EXPECT_EQ(body->velocity, (Vec2{0, 0}));
    EXPECT_FALSE(zize->stop);
    steps(1);
    EXPECT_GT(speedOf(*body), 0);

    zize->stop = true; // as if re-entered; leaving the zone lifts the halt without a touched step
    // Switching the zone off ends the contact, which stands in for walking out of it.
    zone.setActive(false);
    steps(1);
    EXPECT_FALSE(zize->stop);
}

TEST_F(ZizeTest, CollectablesWithinHalfASecondGiveOneSwing) {
    int swings = 0;
    bool wasSwinging = false;
    // Looks at the animator after each frame and counts only changes from off to on, so a long
    // swing counts once. The assertion stops a frozen clock from looping for good, and it leaves
    // only this lambda.
    auto watch = [&](double seconds) {
        const double end = engine::Time::time + seconds;
        for (int frame = 0; engine::Time::time < end - 1e-6; ++frame) {
            ASSERT_LT(frame, int(seconds / kFrame) + 60) << "the game's time stands still";
            e.frame(kFrame);
            const bool swinging = zize->anim->getBool("Attack");
            if (swinging && !wasSwinging) ++swings;
            wasSwinging = swinging;
        }
    };
    makeTagged("Soul", {0, 0, 0});
    watch(0.3);
    EXPECT_TRUE(zize->attackPlaying);
    makeTagged("Fuel", {0.2f, 0, 0});
    // The fuel is touched 0.3 seconds into the swing. At 0.6 the swing must be over, so the second
    // contact neither restarted nor prolonged it.
    watch(0.3);
    EXPECT_EQ(swings, 1);
    EXPECT_FALSE(zize->attackPlaying);

    // A contact after the swing starts a new one, which runs its full half second.
    makeTagged("SpecialSoul", {0, 0.2f, 0});
    // This swing begins at about 0.6. A timer left over from the fuel contact would fire at 0.8
    // and cut it short, so it must still run after 0.4 seconds.
    watch(0.4);
    EXPECT_EQ(swings, 2);
    EXPECT_TRUE(wasSwinging);
    watch(0.2);
    EXPECT_FALSE(wasSwinging);
}

TEST_F(ZizeTest, HazardsAndUntaggedObjectsStartNoSwing) {
    makeTagged("Obstacles", {0, 0, 0});
    makeTagged("Untagged", {0, 0, 0});
    steps(3);
    EXPECT_FALSE(zize->attackPlaying);
}

struct ScytheCase {
    std::vector<int> equipped;
    int shownSlot;
};
void PrintTo(const ScytheCase& c, std::ostream* os) { *os << "shows slot " << c.shownSlot; }

// Skips ZizeTest because the scythe flags must be set before the reaper's first frame.
class ZizeScythes : public RunFixture, public ::testing::WithParamInterface<ScytheCase> {};

TEST_P(ZizeScythes, ShowsExactlyTheEquippedScythe) {
    bool* flags[] = {&progress->scythe1E, &progress->scythe2E, &progress->scythe3E, &progress->scythe4E,
                     &progress->scythe5E, &progress->scythe6E, &progress->scythe7E};
    // RunFixture equips scythe 1, so the flags are cleared before the case sets its own.
    for (bool* flag : flags)
        *flag = false;
    // Scythe numbers count from 1 and slots from 0: with 2 and 5 equipped, slot 4 must show.
    for (const int n : GetParam().equipped)
        *flags[n - 1] = true;
    makeReaper();
    e.frame(kFrame);
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(zize->scythe[size_t(slot)]->activeSelf(), slot == GetParam().shownSlot) << "slot " << slot;
}

// With several flags the highest wins.
INSTANTIATE_TEST_SUITE_P(Flags, ZizeScythes,
                         ::testing::Values(ScytheCase{{1}, 0}, ScytheCase{{4}, 3}, ScytheCase{{7}, 6},
                                           ScytheCase{{2, 5}, 4}));

TEST_F(RunFixture, ReaperRidesInTheCanvasWhereItWasPlaced) {
    canvas->localPosition = {1, 1, 0};
    makeReaper().gameObject().localPosition = {3, 2, 0};
    e.frame(kFrame);
    EXPECT_EQ(reaper->parent(), canvas);
    // The world position must survive the new parent: under a canvas at (1, 1) the local position
    // has to become (2, 1).
    EXPECT_EQ(reaper->position(), (engine::Vec3{3, 2, 0}));
    // makeReaper leaves rb unset, so the reaper must have found his body himself.
    EXPECT_EQ(zize->rb, body);
}

TEST(ZizeBare, AReaperWithoutSceneReferencesDoesNotCrash) {
    engine::Engine e;
    // Both are reached through statics, so this confirms that no earlier test left a camera or
    // progress object behind.
    ASSERT_EQ(engine::Camera::main(), nullptr);
    ASSERT_EQ(GameController::Instance, nullptr);
    engine::GameObject& reaper = e.create("reaper");
    reaper.add<engine::Collider>(0.5f);
    Zize& zize = reaper.add<Zize>();
    zize.scythe = {nullptr, nullptr};
    engine::GameObject& soul = e.create("soul");
    soul.setTag("Soul");
    // The reaper has no body here, so the soul brings the one in this pair.
    soul.add<engine::Body>();
    soul.add<engine::Collider>(0.1f);
    RunnerController::start = true;
    RunnerController::PlayerDead = false;
    engine::Input::touchDown(0, {10, 10});
    // One second, twice the length of a swing, so its end is reached as well.
    for (int i = 0; i < 60; ++i)
        e.frame(kFrame);
    // Touch state is static too; the finger is lifted so that it does not stay down for later
    // tests.
    engine::Input::touchUp(0, {10, 10});
    e.frame(kFrame);
    e.frame(kFrame);
    EXPECT_EQ(zize.rb, nullptr);
    EXPECT_FALSE(zize.attackPlaying); // the swing ran its course without an animator
    RunnerController::start = false;
}

} // namespace
