/*
 * Runs the engine frame by frame and compares the order of callbacks that components note in a
 * shared journal. A frame first starts new components, then runs the physics steps its accumulated
 * time allows, then the frame callbacks, and after those the waiting routines and scheduled
 * operations. Destruction and requested scene loads take effect at its end. Tests clear the
 * journal between frames to look at one stretch at a time.
 */
#include "Probe.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "support/TestReset.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

namespace {

// Shorter than the physics step of 0.02 s, so the first frame of an engine runs no step.
constexpr float kFrame = 1.0f / 60.0f;

TEST(Frame, LifeOfAComponentFollowsTheFrameOrder) {
    // Declared before the engine, the journal is destroyed after it and so outlives the components
    // that refer to it.
    Journal j;
    Engine e;
    e.addScene(0, [&](Engine& eng) { eng.create("a").add<Probe>(j, "a"); });
    e.loadSceneNow(0);
    // Loading at once already wakes and enables the probe; its start waits for the first frame.
    EXPECT_EQ(j, (Journal{"a:awake", "a:enable"}));
    j.clear();
    // Frame 1 holds 1/60 s: no step yet. Frame 2 reaches 0.0333 s: one step before the frame callback.
    e.frame(kFrame);
    EXPECT_EQ(j, (Journal{"a:start", "a:update"}));
    j.clear();
    e.frame(kFrame);
    EXPECT_EQ(j, (Journal{"a:step", "a:update"}));
}

/// Notes its frame callbacks beside a routine waiting frame by frame, one waiting less than a frame and
/// an operation scheduled for the same time, to show where the frame resumes them.
class Clockwork : public Component {
public:
    ENGINE_COMPONENT(Clockwork)
    explicit Clockwork(Journal& journal) : journal_(journal) { expose("Chime", &Clockwork::Chime); }

    // All three waits begin at the same moment, so the journal shows how the frame orders them and
    // not who began first.
    void onStart() override {
        startRoutine(everyFrame());
        startRoutine(shortWait());
        invoke("Chime", kShortWait);
    }
    void fixedUpdate() override { journal_.push_back("step"); }
    void update() override { journal_.push_back("update"); }
    void Chime() { journal_.push_back("scheduled operation"); }

private:
    // The loop has no end of its own; each co_await hands control back to the engine until a later
    // frame.
    Routine everyFrame() {
        for (;;) {
            co_await NextFrame{};
            journal_.push_back("frame routine");
        }
    }
    // Less than one frame of 1/60 s, so a wait begun in one frame is over by the next.
    static constexpr float kShortWait = 0.01f;

    Routine shortWait() {
        co_await WaitSeconds{kShortWait};
        journal_.push_back("timed routine");
    }

    Journal& journal_;
};

TEST(Frame, RoutinesAndScheduledOperationsResumeAfterTheFrameCallbacks) {
    Journal j;
    Engine e;
    e.create("clock").add<Clockwork>(j);
    e.frame(kFrame); // starts; a routine that waits a frame waits for the next one
    EXPECT_EQ(j, (Journal{"update"}));
    j.clear();
    e.frame(kFrame); // reaches the first step, and both short waits are over
    ASSERT_EQ(j.size(), 5u);
    EXPECT_EQ(Journal(j.begin(), j.begin() + 2), (Journal{"step", "update"}));
    Journal resumed(j.begin() + 2, j.end());
    // Sorting leaves the order among the three open; the test fixes only that they all come after
    // the step and the update.
    std::sort(resumed.begin(), resumed.end());
    EXPECT_EQ(resumed, (Journal{"frame routine", "scheduled operation", "timed routine"}));
}

// Waking happens once, at the first activation, while enabling is repeated at each later one. The
// object is switched off before the probe is added, since a component on an active object wakes
// right away.
TEST(Frame, InactiveObjectIsCreatedAtItsFirstActivation) {
    Journal j;
    Engine e;
    GameObject& o = e.create("late");
    o.setActive(false);
    o.add<Probe>(j, "late");
    e.frame(kFrame);
    EXPECT_TRUE(j.empty());
    o.setActive(true);
    EXPECT_EQ(j, (Journal{"late:awake", "late:enable"}));
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(j, (Journal{"late:awake", "late:enable", "late:disable", "late:enable"}));
}

TEST(Frame, ChildOfInactiveParentWaitsForTheParent) {
    Journal j;
    Engine e;
    GameObject& parent = e.create("parent");
    parent.setActive(false);
    GameObject& child = e.create("child", &parent);
    // With this setting the probe leaves its frame callbacks out of the journal, so the last frame
    // shows only the start.
    child.add<Probe>(j, "child", Probe::Lifecycle);
    EXPECT_FALSE(child.activeInHierarchy());
    e.frame(kFrame);
    EXPECT_TRUE(j.empty());
    parent.setActive(true);
    e.frame(kFrame);
    EXPECT_EQ(j, (Journal{"child:awake", "child:enable", "child:start"}));
}

struct StepCase {
    float timeScale;
    int frames;
    long long steps;
};

class StepsPerSecond : public EngineTest, public testing::WithParamInterface<StepCase> {};

TEST_P(StepsPerSecond, FollowScaledTime) {
    Engine e;
    Time::timeScale = GetParam().timeScale;
    for (int i = 0; i < GetParam().frames; ++i)
        e.frame(kFrame);
    // Sixty frames end right on the fiftieth step, so rounding lost while adding up frame times
    // would show here as a missing step.
    EXPECT_EQ(Time::stepCount, GetParam().steps);
    EXPECT_EQ(Time::frameCount, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Scales, StepsPerSecond,
                         testing::Values(StepCase{1.0f, 60, 50}, StepCase{1.0f, 600, 500}, StepCase{1.75f, 60, 87},
                                         StepCase{0.4f, 150, 50}, StepCase{0.0f, 120, 0}));

TEST(Frame, TimeScaleZeroStopsStepsButNotFrames) {
    Journal j;
    Engine e;
    e.create("a").add<Probe>(j, "a");
    e.frame(kFrame);
    j.clear();
    Time::timeScale = 0;
    for (int i = 0; i < 10; ++i)
        e.frame(kFrame);
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:update"), 10);
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:step"), 0);
}

// The mean of 0.01 and 0.03 is 0.02. After eight more frames of 0.05 the result is exactly 0.05,
// so the window holds no more than eight frames; all ten would average 0.044.
TEST(Frame, SmoothedFrameTimeAveragesOnlyTheFramesThereHaveBeen) {
    Engine e;
    e.frame(0.01f);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime, 0.01f);
    e.frame(0.03f);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime, 0.02f);
    for (int i = 0; i < 8; ++i)
        e.frame(0.05f);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime, 0.05f) << "the oldest frames have left the window";
}

// A third of a second holds 16 whole steps of 0.02 s, where the full 5 seconds would have run 250.
TEST(Frame, SlowFrameRunsAtMostAThirdOfASecondOfSteps) {
    Engine e;
    e.frame(5.0f);
    EXPECT_EQ(Time::stepCount, 16);
}

// A destroyed object is hidden from find at once, but its disable and destroy callbacks and its
// removal wait for the end of the frame.
TEST(Frame, DestroyIsDeferredToTheEndOfTheFrame) {
    Journal j;
    Engine e;
    GameObject& victim = e.create("victim");
    victim.add<Probe>(j, "v", Probe::Lifecycle);
    e.frame(kFrame);
    j.clear();
    e.destroy(victim);
    EXPECT_EQ(e.find("victim"), nullptr) << "a destroyed object is no longer found";
    EXPECT_EQ(e.objectCount(), 1u) << "but it stays in the scene until the frame ends";
    e.frame(kFrame);
    EXPECT_EQ(e.objectCount(), 0u);
    EXPECT_EQ(j, (Journal{"v:disable", "v:destroy"}));
}

/// Destroys its victims in its first physics step, as a hazard destroys what it touches.
class Destroyer : public Component {
public:
    ENGINE_COMPONENT(Destroyer)
    void fixedUpdate() override {
        for (GameObject* v : victims)
            engine().destroy(*v);
        // Emptied so that the next step does not destroy the same objects again or keep pointers
        // to ones that are gone after the frame.
        victims.clear();
    }
    // Borrowed pointers: the engine owns the objects.
    std::vector<GameObject*> victims;
};

// Steps follow creation order, so the earlier object has had its first step when the destroyer
// acts, and the later one has not and gets none. Neither receives the frame callback that follows.
TEST(Frame, ADestroyedObjectGetsNoMoreStepsOrFrameCallbacks) {
    Journal j;
    Engine e;
    GameObject& earlier = e.create("earlier");
    earlier.add<Probe>(j, "earlier");
    Destroyer& destroyer = e.create("destroyer").add<Destroyer>();
    GameObject& later = e.create("later");
    later.add<Probe>(j, "later");
    e.frame(kFrame);
    j.clear();
    destroyer.victims = {&earlier, &later};
    // With 1/60 s left over from the frame before, this makes about 0.057 s, which is still two
    // steps.
    e.frame(2 * Time::fixedDeltaTime); // two steps: destroyed in the first, gone from the second on
    EXPECT_EQ(j, (Journal{"earlier:step", "earlier:disable", "earlier:destroy", "later:disable", "later:destroy"}));
}

/// Brings a new object with a probe into the scene in its first frame callback.
class SpawnsInUpdate : public Component {
public:
    ENGINE_COMPONENT(SpawnsInUpdate)
    explicit SpawnsInUpdate(Journal& journal) : journal_(journal) {}
    void update() override {
        // Adding the component here changes the set of components while the engine is going
        // through the frame callbacks. The flag limits this to the first call.
        if (!spawned_) engine().create("late").add<Probe>(journal_, "late");
        spawned_ = true;
    }

private:
    Journal& journal_;
    bool spawned_ = false;
};

TEST(Frame, CallbacksKeepCreationOrderAsComponentsComeAndGo) {
    Journal j;
    Engine e;
    GameObject& first = e.create("first");
    first.add<Probe>(j, "first");
    // This object takes steps but has no frame callback, and the spawner is the reverse, so the
    // two kinds of callback run over different sets of components.
    e.create("steps only").add<Destroyer>();
    e.create("spawner").add<SpawnsInUpdate>(j);
    e.create("last").add<Probe>(j, "last");
    // Drops the awake and enable entries that adding the probes has already written.
    j.clear();
    e.frame(kFrame);
    EXPECT_EQ(j, (Journal{"first:start", "last:start", "first:update", "late:awake", "late:enable", "last:update"}))
        << "a component added by a frame callback waits for the next frame";
    j.clear();
    // A frame exactly one step long runs one step, whatever fraction was left over before.
    e.frame(Time::fixedDeltaTime);
    EXPECT_EQ(j, (Journal{"late:start", "first:step", "last:step", "late:step", "first:update", "last:update",
                          "late:update"}));
    j.clear();
    // Destroyed between frames, the first object gets neither step nor update in the next one,
    // only its closing callbacks at the end; the others keep their order.
    e.destroy(first);
    e.frame(Time::fixedDeltaTime);
    e.frame(Time::fixedDeltaTime);
    EXPECT_EQ(j, (Journal{"last:step", "late:step", "last:update", "late:update", "first:disable", "first:destroy",
                          "last:step", "late:step", "last:update", "late:update"}));
}

TEST(Frame, SceneLoadKeepsSurvivorsAndHappensAtFrameEnd) {
    Journal j;
    Engine e;
    e.addScene(0, [&](Engine& eng) {
        GameObject& keeper = eng.create("keeper");
        keeper.dontDestroyOnLoad();
        eng.create("child", &keeper);
        eng.create("scene0");
    });
    e.addScene(1, [&](Engine& eng) { eng.create("scene1"); });
    e.loadSceneNow(0);
    // Unlike the immediate load above, this only records the request, so the old scene can still
    // be found until the frame has run.
    e.loadScene(1);
    EXPECT_NE(e.find("scene0"), nullptr);
    e.frame(kFrame);
    EXPECT_EQ(e.find("scene0"), nullptr);
    EXPECT_NE(e.find("scene1"), nullptr);
    EXPECT_NE(e.find("keeper"), nullptr);
    // The child was not marked itself; it survives because its parent was.
    EXPECT_NE(e.find("child"), nullptr);
    EXPECT_EQ(e.sceneIndex(), 1);
}

/// Activates a sibling of the scene in its awake, as a scene's controller shows a menu.
class ShowsInAwake : public Component {
public:
    ENGINE_COMPONENT(ShowsInAwake)
    explicit ShowsInAwake(const char* n) : name(n) {}
    // The search must reach inactive objects, as the menu is switched off when this runs.
    void awake() override { engine().findAny(name)->setActive(true); }
    const char* name;
};

TEST(Frame, ObjectActivatedByAnEarlierAwakeIsEnabledOnce) {
    Journal j;
    Engine e;
    e.addScene(0, [&](Engine& eng) {
        // The controller is added before the menu exists, so its awake can find the menu only
        // because waking waits until the whole scene is built. It then activates the menu before
        // the menu's own turn, which must not enable it a second time.
        eng.create("controller").add<ShowsInAwake>("menu");
        GameObject& menu = eng.create("menu");
        menu.setActive(false);
        menu.add<Probe>(j, "menu", Probe::Lifecycle);
    });
    e.loadSceneNow(0);
    EXPECT_EQ(j, (Journal{"menu:awake", "menu:enable"}));
}

TEST(Frame, TemplateBuildsAFreshTreeAtAPosition) {
    Journal j;
    Engine e;
    // The function runs anew for each instance on a fresh root, so both get their own tag, child
    // and probe.
    const Template soul{"soul", [&](GameObject& root) {
                            root.setTag("Soul");
                            GameObject& glow = root.engine().create("glow", &root);
                            glow.localPosition = {0, 1, 0};
                            glow.add<Probe>(j, "glow");
                        }};
    GameObject& a = e.instantiate(soul, {3, 4, 0});
    e.instantiate(soul, {-3, 0, 0});
    EXPECT_EQ(e.countWithTag("Soul"), 2);
    // The child's local (0, 1, 0) is added to the root's (3, 4, 0).
    EXPECT_EQ(a.findChild("glow")->position(), (Vec3{3, 5, 0}));
    EXPECT_EQ(j, (Journal{"glow:awake", "glow:enable", "glow:awake", "glow:enable"}));
}

} // namespace
