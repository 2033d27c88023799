// The hub's notice, which nothing in the hub shows yet but the farm's plantings will: its three seconds
// are scaled time, and every start hides it three seconds after itself.
#include "hub/HubController.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>

namespace {

class HubNoticeTest : public EngineTest {
protected:
    engine::Engine e;
    GameController* game = &e.create("GameController").add<GameController>();
    HubController* hub = nullptr;
    engine::GameObject* notice = nullptr;

    HubNoticeTest() {
        game->PlayIntro = false;
        hub = &e.create("HubController").add<HubController>();
        notice = &e.create("HubNotice");
        notice->setActive(false);
        hub->noti = notice;
        e.frame(0.001f);
    }

    /// Runs frames of 1/100 s until seconds of real time have passed.
    void play(float seconds) {
        for (int i = 0; i < int(seconds * 100 + 0.5f); ++i) e.frame(0.01f);
    }
};

TEST_F(HubNoticeTest, ShowsForThreeSecondsOfScaledTime) {
    hub->startRoutine(hub->ShowNoti());
    EXPECT_TRUE(notice->activeSelf());
    play(1);
    engine::Time::timeScale = 0;
    play(5);
    EXPECT_TRUE(notice->activeSelf());
    engine::Time::timeScale = 1;
    play(1.9f);
    EXPECT_TRUE(notice->activeSelf());
    play(0.2f);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(HubNoticeTest, AnEarlierStartHidesALaterNoticeOnItsOwnTime) {
    hub->startRoutine(hub->ShowNoti());
    play(2);
    hub->startRoutine(hub->ShowNoti());
    play(1.1f);
    EXPECT_FALSE(notice->activeSelf());
    play(1);
    EXPECT_FALSE(notice->activeSelf());
}

} // namespace
