/*
 * Runs coroutines on a component through whole frames and checks when their waits end. A routine
 * runs at once up to its first co_await and is then resumed from the frame loop; timed waits count
 * scaled game time. The timer notes its progress in a log and its finishing time in a field, which
 * the tests read between frames. An operation scheduled by name on the same component shows that
 * stopping routines leaves such calls alone.
 */
#include "platform/Engine.h"
#include "platform/Time.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Timer : public Component {
public:
    ENGINE_COMPONENT(Timer)

    Timer() { expose("Ring", &Timer::Ring); }

    std::vector<std::string> log;
    // Negative means not finished yet, so tests poll for a value of 0 or more.
    double finishedAt = -1;

    Routine waitThenNote(float seconds) {
        log.push_back("begin");
        co_await WaitSeconds{seconds};
        log.push_back("after wait");
        finishedAt = Time::time;
    }
    Routine frameByFrame() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("frame " + std::to_string(Time::frameCount));
            co_await NextFrame{};
        }
    }
    Routine stopsItself() {
        log.push_back("before stop");
        // The routine is stopped while its own code is running, so it can only go on to its next
        // co_await and is not resumed there.
        stopAllRoutines();
        log.push_back("runs on to its wait");
        co_await WaitSeconds{0};
        log.push_back("never");
    }
    void Ring() { log.push_back("ring"); }
};

struct Fixture : EngineTest {
    Engine e;
    GameObject& object = e.create("timer");
    Timer& timer = object.add<Timer>();

    // Looks at the condition before each frame and returns how many frames it ran, or the limit if
    // the condition never held. With a condition that stays false it simply runs that many frames.
    int framesUntil(const std::function<bool()>& done, int limit = 10000) {
        int frames = 0;
        while (!done() && frames < limit) {
            e.frame(kFrame);
            ++frames;
        }
        return frames;
    }
};

using Routines = Fixture;

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
    timer.startRoutine(timer.waitThenNote(1));
    EXPECT_EQ(timer.log, (std::vector<std::string>{"begin"}));
}

struct WaitCase {
    float timeScale;
    float seconds;
    int frames; // frames of 1/60 s until the wait is over
};

class ScaledWaits : public Fixture, public testing::WithParamInterface<WaitCase> {};

TEST_P(ScaledWaits, LastScaledSeconds) {
    Time::timeScale = GetParam().timeScale;
    timer.startRoutine(timer.waitThenNote(GetParam().seconds));
    EXPECT_EQ(framesUntil([&] { return timer.finishedAt >= 0; }), GetParam().frames);
}

// The frames are seconds / timeScale * 60: 3 s at 0.4 last 7.5 unscaled seconds, or 450 frames. A
// wait of zero still takes one frame.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledWaits,
                         testing::Values(WaitCase{1, 1, 60}, WaitCase{1, 0.5f, 30}, WaitCase{0.4f, 3, 450},
                                         WaitCase{1.75f, 1.75f, 60}, WaitCase{1, 0, 1}));

TEST_F(Routines, TimeScaleZeroFreezesWaits) {
    timer.startRoutine(timer.waitThenNote(0.1f));
    Time::timeScale = 0;
    for (int i = 0; i < 600; ++i)
        e.frame(kFrame);
    EXPECT_LT(timer.finishedAt, 0);
    Time::timeScale = 1;
    // The frozen frames count for nothing, so the full 0.1 s is still ahead: six frames.
    EXPECT_EQ(framesUntil([&] { return timer.finishedAt >= 0; }), 6);
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    e.frame(kFrame);
    timer.startRoutine(timer.frameByFrame());
    e.frame(kFrame);
    e.frame(kFrame);
    EXPECT_EQ(timer.log, (std::vector<std::string>{"frame 1", "frame 2", "frame 3"}));
}

TEST_F(Routines, StoppingEndsRoutinesButNotScheduledOperations) {
    timer.startRoutine(timer.waitThenNote(0.5f));
    timer.invoke("Ring", 0.5f);
    timer.stopAllRoutines();
    framesUntil([] { return false; }, 60);
    EXPECT_EQ(timer.log, (std::vector<std::string>{"begin", "ring"}));
}

TEST_F(Routines, StoppedFromInsideRunsToItsNextWaitOnly) {
    timer.startRoutine(timer.stopsItself());
    e.frame(kFrame);
    EXPECT_EQ(timer.log, (std::vector<std::string>{"before stop", "runs on to its wait"}));
    EXPECT_EQ(e.scheduler().routineCount(), 0u);
}

TEST_F(Routines, DeactivationEndsRoutinesAndStartingOnInactiveDoesNothing) {
    timer.startRoutine(timer.waitThenNote(0.1f));
    timer.invoke("Ring", 0.1f);
    object.setActive(false);
    // Id 0 says that nothing started. The log below holds begin only once, so this body did not
    // even run to its first wait.
    EXPECT_EQ(timer.startRoutine(timer.waitThenNote(0.1f)), 0u);
    object.setActive(true);
    framesUntil([] { return false; }, 30);
    EXPECT_EQ(timer.log, (std::vector<std::string>{"begin", "ring"}));
}

TEST_F(Routines, DestroyingTheObjectCancelsItsScheduledOperations) {
    timer.invoke("Ring", 0.1f);
    EXPECT_TRUE(timer.isInvoking("Ring"));
    e.destroy(object);
    e.frame(kFrame);
    EXPECT_EQ(e.objectCount(), 0u);
    framesUntil([] { return false; }, 30); // must not touch the destroyed timer
    EXPECT_EQ(e.scheduler().routineCount(), 0u);
}

} // namespace
