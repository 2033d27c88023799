/*
 * Plays small scenes of circles and boxes through the engine's frames and checks where bodies end
 * up and which contact callbacks arrive. Frames last 1/60 s while physics moves in steps of 0.02
 * s, so six frames hold five steps and one frame in six has none. Components write their callbacks
 * to a shared journal, whose lines the tests compare; the two sides of a contact may be told in
 * either order. Helper components destroy or hide objects from inside callbacks, while the engine
 * is still busy with them.
 */
#include "Probe.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "support/TestReset.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Destroys itself on its first contact, and notes every contact it still gets.
class Fragile : public Component {
public:
    ENGINE_COMPONENT(Fragile)
    explicit Fragile(Journal& j) : journal(j) {}
    void onTriggerEnter(GameObject& other) override {
        journal.push_back("fragile hit " + other.name());
        engine().destroy(gameObject());
    }
    Journal& journal;
};

/// Destroys another object when one of its contacts ends.
class DestroyOnExit : public Component {
public:
    ENGINE_COMPONENT(DestroyOnExit)
    explicit DestroyOnExit(GameObject& v) : victim(v) {}
    void onTriggerExit(GameObject&) override { engine().destroy(victim); }
    GameObject& victim;
};

/// Destroys its own object in its first physics step.
class GoneInItsStep : public Component {
public:
    ENGINE_COMPONENT(GoneInItsStep)
    void fixedUpdate() override { engine().destroy(gameObject()); }
};

/// Destroys its own object in a frame callback once told to: after the frame's steps.
class GoneOnCue : public Component {
public:
    ENGINE_COMPONENT(GoneOnCue)
    void update() override {
        if (cue) engine().destroy(gameObject());
    }
    bool cue = false;
};

/// Deactivates its own object at its first contact, as the dog's catcher hides at its first soul.
class HideOnContact : public Component {
public:
    ENGINE_COMPONENT(HideOnContact)
    void onTriggerEnter(GameObject&) override { gameObject().setActive(false); }
};

struct Physics : EngineTest {
    // Declared before the engine so that it is destroyed after it: probes hold a reference to this
    // journal.
    Journal j;
    Engine e;

    // Makes a circle of radius 0.5 with a body; velocity is in units per second, so 10 means 0.2 a
    // step.
    GameObject& mover(const char* name, Vec3 at, Vec2 velocity) {
        GameObject& o = e.create(name);
        o.localPosition = at;
        o.add<Body>().velocity = velocity;
        o.add<Collider>(0.5f);
        return o;
    }
    // A box one unit wide with no body, hence static. A mover touches it sideways once their
    // centres are less than 1 apart: 0.5 of box plus 0.5 of radius.
    GameObject& wall(const char* name, Vec3 at) {
        GameObject& o = e.create(name);
        o.localPosition = at;
        o.add<Collider>(Vec2{1, 10});
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(kFrame);
    }
};

TEST_F(Physics, BodiesMoveByVelocityInScaledTimeAndFrozenOnesStay) {
    GameObject& a = mover("a", {0, 0, 0}, {10, 0});
    GameObject& b = mover("b", {0, 5, 0}, {10, 0});
    b.get<Body>()->frozen = true;
    frames(60); // 50 steps of 0.02 s
    EXPECT_NEAR(a.position().x, 10, 1e-3);
    EXPECT_EQ(b.position().x, 0);
}

TEST_F(Physics, BodiesAreDrawnMovingEveryFrameThoughStepsSkipOneFrameInSix) {
    GameObject& a = mover("a", {0, 0, 0}, {6, 0});
    GameObject& rider = e.create("rider", &a);
    rider.localPosition = {0, 1, 0};
    GameObject& frozen = mover("frozen", {0, 5, 0}, {6, 0});
    frozen.get<Body>()->frozen = true;
    frames(2); // the first step has come
    float drawnBefore = drawnPosition(a, e.stepFraction()).x;
    int stalls = 0;
    // Twelve frames last 0.2 s and hold ten steps, so two of them move nothing in the simulation.
    // The drawn position must still advance 6 / 60 = 0.1 in each frame, although a step moves the
    // body 0.12.
    for (int i = 0; i < 12; ++i) {
        const float before = a.position().x;
        frames(1);
        if (a.position().x == before) ++stalls;
        const float drawn = drawnPosition(a, e.stepFraction()).x;
        EXPECT_NEAR(drawn - drawnBefore, 6 * kFrame, 1e-4) << "frame " << i;
        EXPECT_NEAR(drawnPosition(rider, e.stepFraction()).x, drawn, 1e-5) << "children ride along";
        drawnBefore = drawn;
    }
    EXPECT_EQ(stalls, 2) << "the simulation itself still stands still one frame in six";
    EXPECT_EQ(drawnPosition(frozen, e.stepFraction()).x, 0);

    a.localPosition = {-40, 0, 0}; // moved by code: shown where it is put, give or take one step
    EXPECT_NEAR(drawnPosition(a, e.stepFraction()).x, -40, 6 * Time::fixedDeltaTime);
}

TEST_F(Physics, BeginAndEndReachBothSidesWithTheOtherObject) {
    GameObject& ball = mover("ball", {-3, 0, 0}, {10, 0});
    ball.add<Probe>(j, "ball", Probe::ContactsOnly);
    wall("wall", {0, 0, 0}).add<Probe>(j, "wall", Probe::ContactsOnly);
    // The ball overlaps the wall from x = -1 to x = 1, which it crosses between about 0.2 s and
    // 0.4 s, so one second covers both the beginning and the end.
    frames(60);
    ASSERT_EQ(j.size(), 4u);
    EXPECT_THAT((Journal{j[0], j[1]}), testing::UnorderedElementsAre("ball:enter wall", "wall:enter ball"));
    EXPECT_THAT((Journal{j[2], j[3]}), testing::UnorderedElementsAre("ball:exit wall", "wall:exit ball"));
}

TEST_F(Physics, ABodyAddedToAParentAtRunTimeTakesItsChildrensColliders) {
    GameObject& cart = e.create("cart");
    cart.localPosition = {-3, 0, 0};
    GameObject& load = e.create("load", &cart);
    load.add<Collider>(0.5f);
    load.add<Probe>(j, "load", Probe::ContactsOnly);
    wall("wall", {0, 0, 0});
    frames(3);
    cart.localPosition = {-0.5f, 0, 0};
    frames(3);
    EXPECT_TRUE(j.empty()) << "two static colliders never meet";
    cart.localPosition = {-3, 0, 0};
    // From here the child's collider moves with the cart's body. In 15 frames it travels about 2.5
    // units to x = -0.5, past first touch at -1 and short of leaving at 1.
    cart.add<Body>().velocity = {10, 0};
    frames(15); // into the wall, not through it
    EXPECT_EQ(j, (Journal{"load:enter wall"}));
}

TEST_F(Physics, ChildColliderReportsToItsObjectAndToTheBodysObject) {
    GameObject& reaper = mover("reaper", {-3, 0, 0}, {10, 0});
    // Shrinks the reaper's own circle at y = 0 so that only the scythe, three units up, can reach
    // the soul. A soul contact the reaper hears of has then come through its child.
    reaper.get<Collider>()->radius = 0.01f;
    reaper.add<Probe>(j, "reaper", Probe::ContactsOnly);
    GameObject& scythe = e.create("scythe", &reaper);
    scythe.localPosition = {0, 3, 0};
    scythe.add<Collider>(0.5f);
    scythe.add<Probe>(j, "scythe", Probe::ContactsOnly);
    GameObject& soul = e.create("soul");
    soul.localPosition = {0, 3, 0};
    soul.add<Collider>(0.5f);
    soul.add<Probe>(j, "soul", Probe::ContactsOnly);
    frames(20);
    EXPECT_NE(std::find(j.begin(), j.end(), "scythe:enter soul"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "reaper:enter soul"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "soul:enter scythe"), j.end()) << "the other object is the collider's";
}

TEST_F(Physics, TwoCollidersWithoutBodiesNeverMeet) {
    wall("w1", {0, 0, 0}).add<Probe>(j, "w1", Probe::ContactsOnly);
    wall("w2", {0, 0, 0});
    frames(10);
    EXPECT_TRUE(j.empty());
}

// Both boxes overlap the soul from the start, so its first step brings two contacts. The first one
// destroys it, and the second must still be delivered.
TEST_F(Physics, DestroyedObjectStillGetsTheRestOfItsStepsContacts) {
    GameObject& soul = mover("soul", {0, 0, 0}, {0, 0});
    soul.add<Fragile>(j);
    wall("scythe", {0, 0, 0});
    wall("death", {0, 0.2f, 0});
    frames(3);
    ASSERT_EQ(j.size(), 2u) << "both contacts of the first step arrive, then no more";
    EXPECT_EQ(e.objectCount(), 2u);
}

// The soul is already marked for destruction by its fixedUpdate when that step's contacts are
// handed out. It still gets the enter; the exit goes to the survivor only.
TEST_F(Physics, ObjectDestroyedInItsStepGetsThatStepsContactsAndNoExit) {
    GameObject& soul = mover("soul", {0, 0, 0}, {0, 0});
    soul.add<GoneInItsStep>();
    soul.add<Probe>(j, "soul", Probe::ContactsOnly);
    wall("scythe", {0, 0, 0}).add<Probe>(j, "scythe", Probe::ContactsOnly);
    frames(4);
    EXPECT_THAT(j, testing::UnorderedElementsAre("soul:enter scythe", "scythe:enter soul", "scythe:exit soul"));
}

// A step moves the soul 0.4: it would stand at -1.1 after the first and at -0.7 after the second,
// inside the zone's reach, which begins at -1. A soul kept in the simulation until the frame's end
// would therefore show up in the journal.
TEST_F(Physics, LaterStepsOfTheFrameLeaveADestroyedObjectOut) {
    GameObject& soul = mover("soul", {-1.5f, 0, 0}, {20, 0});
    soul.add<GoneInItsStep>();
    wall("zone", {0, 0, 0}).add<Probe>(j, "zone", Probe::ContactsOnly);
    frames(1);
    e.frame(0.1f); // five steps: the soul is destroyed in the first and would reach the zone after it
    EXPECT_TRUE(j.empty());
}

// The ball is destroyed in update, after the frame's steps, so its contact with the zone ends
// outside a step. That exit callback destroys the bystander while the first destruction is being
// carried out, and the bystander must still be disabled, destroyed and taken out of the physics in
// the same frame.
TEST_F(Physics, ObjectDestroyedByAnEndOfFrameExitIsDestroyedInFull) {
    GoneOnCue& ball = mover("ball", {0, 0, 0}, {0, 0}).add<GoneOnCue>();
    GameObject& bystander = wall("bystander", {20, 0, 0});
    bystander.add<Probe>(j, "bystander", Probe::Lifecycle);
    wall("zone", {0, 0, 0}).add<DestroyOnExit>(bystander);
    frames(3);
    j.clear();
    ball.cue = true;
    frames(1);
    EXPECT_EQ(j, (Journal{"bystander:disable", "bystander:destroy"}));
    EXPECT_EQ(e.physics().colliderCount(), 1);
    EXPECT_EQ(e.objectCount(), 1u);
}

// The souls are 1.2 apart and cannot touch each other, but both overlap the catcher, so one step
// holds two pairs. Hiding the catcher in the first must silence the second for both sides,
// whichever pair comes first.
TEST_F(Physics, DeactivatedObjectGetsNoMoreOfItsStepsContactsOnEitherSide) {
    GameObject& catcher = wall("catcher", {0, 0, 0});
    catcher.add<HideOnContact>();
    catcher.add<Probe>(j, "catcher", Probe::ContactsOnly);
    mover("soul1", {0, 0.6f, 0}, {0, 0}).add<Probe>(j, "soul1", Probe::ContactsOnly);
    mover("soul2", {0, -0.6f, 0}, {0, 0}).add<Probe>(j, "soul2", Probe::ContactsOnly);
    frames(2);
    ASSERT_EQ(j.size(), 2u) << "one soul is caught, the other never meets the catcher: " << testing::PrintToString(j);
    // Takes the soul's name from whichever of the two lines is not the catcher's: with
    // catcher:enter soul1 first, the other line starts with soul1.
    const std::string caught = j[0].starts_with("catcher") ? j[1].substr(0, 5) : j[0].substr(0, 5);
    EXPECT_THAT(j, testing::UnorderedElementsAre("catcher:enter " + caught, caught + ":enter catcher"));
    frames(2);
    EXPECT_EQ(j.size(), 3u);
    EXPECT_EQ(j.back(), caught + ":exit catcher") << "the end comes at the next step, to the caught soul alone";
}

TEST_F(Physics, DeactivationEndsContactsAndReactivationBeginsThemAgain) {
    GameObject& ball = mover("ball", {0, 0, 0}, {0, 0});
    GameObject& zone = wall("zone", {0, 0, 0});
    zone.add<Probe>(j, "zone", Probe::ContactsOnly);
    frames(3);
    // The ball never moves, so the exit and the second enter can come only from switching it off
    // and on.
    ball.setActive(false);
    frames(3);
    ball.setActive(true);
    frames(3);
    EXPECT_EQ(j, (Journal{"zone:enter ball", "zone:exit ball", "zone:enter ball"}));
}

TEST_F(Physics, DestructionEndsContactsForTheSurvivor) {
    GameObject& ball = mover("ball", {0, 0, 0}, {0, 0});
    wall("zone", {0, 0, 0}).add<Probe>(j, "zone", Probe::ContactsOnly);
    frames(3);
    e.destroy(ball);
    frames(2);
    EXPECT_EQ(j, (Journal{"zone:enter ball", "zone:exit ball"}));
}

TEST_F(Physics, ScaleAndMovingChildrenReshapeColliders) {
    GameObject& ball = mover("ball", {0, 0, 0}, {0, 0});
    ball.add<Probe>(j, "ball", Probe::ContactsOnly);
    wall("zone", {3, 0, 0});
    frames(3);
    EXPECT_TRUE(j.empty());
    ball.localScale = {6, 6, 1}; // radius 3 reaches the wall's edge at x = 2.5
    frames(3);
    EXPECT_EQ(j, (Journal{"ball:enter zone"}));
}

// The broad phase keeps each collider's bounds stretched along its last motion and moves them only
// when the shape leaves them. A turn, a stop, a jump made by code or a moved static collider must
// still begin and end contacts in the step the shapes start and stop overlapping.
TEST_F(Physics, ContactsFollowTheShapesWhenMotionTurnsStopsOrJumps) {
    GameObject& ball = mover("ball", {0, 0, 0}, {50, 0}); // one unit a step
    ball.add<Probe>(j, "ball", Probe::ContactsOnly);
    GameObject& post = e.create("post");
    post.localPosition = {-2.3f, 0, 0};
    post.add<Collider>(0.5f);
    Body& body = *ball.get<Body>();
    // Enters minus exits, so 0 or 1 while the calls come in proper pairs; a doubled enter would
    // give 2 and a lost exit would leave it at 1.
    auto reported = [&] {
        int open = 0;
        for (const std::string& line : j)
            open += line.starts_with("ball:enter") ? 1 : -1;
        return open;
    };
    // Worked out from the positions alone: two circles of radius 0.5 overlap when their centres
    // are less than 1 apart.
    auto overlapping = [&] {
        const Vec3 d = ball.position() - post.position();
        return std::hypot(d.x, d.y) < 1 ? 1 : 0;
    };
    auto play = [&](int n, const char* what) {
        for (int i = 0; i < n; ++i) {
            const long long steps = Time::stepCount;
            frames(1);
            // A frame without a step has not looked at a move made by code yet.
            if (Time::stepCount == steps) continue;
            // A failed ASSERT leaves only this lambda, so the later legs still run.
            ASSERT_EQ(reported(), overlapping()) << what << ", frame " << i << ", ball at " << ball.position().x;
        }
    };
    play(12, "racing away");
    body.velocity = {-50, 0};
    // The ball lands on whole numbers and overlaps the post at -2 and -3, which are 0.3 and 0.7
    // away; at -4 it is clear.
    play(30, "turned back past the post");
    body.velocity = {0, 0};
    play(6, "stopped");
    ball.localPosition = {-2.1f, 0, 0};
    play(3, "put onto the post by code");
    ball.localPosition = {30, 0, 0};
    play(3, "put far away by code");
    post.localPosition = {30.4f, 0, 0};
    play(3, "the post put onto it");
    body.velocity = {0, 25};
    // Each step climbs 0.5 with 0.4 sideways: the distance is 0.64 after one step and 1.08 after
    // two, so the contact ends at the second.
    play(12, "climbing off it");
    EXPECT_EQ(j, (Journal{"ball:enter post", "ball:exit post", "ball:enter post", "ball:exit post", "ball:enter post",
                          "ball:exit post"}));
}

} // namespace
