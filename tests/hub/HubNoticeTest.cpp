// The hub's notice, which nothing in the hub shows yet but the farm's plantings will: its three seconds
// are scaled time, and every start hides it three seconds after itself. And the notice that the
// progress cannot be saved.
#include "hub/HubController.h"
#include "platform/Engine.h"
#include "platform/Storage.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "progress/SaveSystem.h"
#include "support/TestReset.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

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
        for (int i = 0; i < int(seconds * 100 + 0.5f); ++i)
            e.frame(0.01f);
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

// The data directory gone (or a file in its place): the saves fail, and the player is told why and
// where, once for each cause until the saves work again; the hub goes on trying with every change.
TEST_F(HubNoticeTest, AFailingSaveIsToldOncePerCauseUntilSavesWorkAgain) {
    std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-notice-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const std::string folder = pattern + "/data";
    engine::Storage::setPersistentDataPath(folder);
    engine::GameObject& told = e.create("SaveNotice");
    told.setActive(false);
    engine::Text& why = e.create("Why").add<engine::Text>();
    engine::Text& where = e.create("Where").add<engine::Text>();
    hub->saveNotice = &told;
    hub->saveNoticeWhy = &why;
    hub->saveNoticeWhere = &where;
    hub->CompletedTutorial = true;
    // A save is handed over in one step; what came of it is seen in a later one.
    const auto changeAndStep = [&] {
        hub->Coins += 1;
        e.frame(0.02f);
        SaveSystem::waitForWrites();
        e.frame(0.02f);
    };

    std::filesystem::remove_all(folder);
    changeAndStep();
    EXPECT_TRUE(told.activeSelf());
    EXPECT_EQ(why.text, "Progress cannot be saved: the data folder is missing");
    EXPECT_EQ(where.text, "in " + folder);
    play(5.1f);
    EXPECT_FALSE(told.activeSelf());
    std::ofstream(folder) << "in the way";
    changeAndStep();
    EXPECT_FALSE(told.activeSelf()) << "the same cause was told twice";

    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    changeAndStep();
    EXPECT_FALSE(told.activeSelf());
    EXPECT_TRUE(std::filesystem::exists(SaveSystem::savePath()));
    std::filesystem::remove_all(folder);
    changeAndStep();
    EXPECT_TRUE(told.activeSelf()) << "a new failure after a save that worked was not told";

    SaveSystem::waitForWrites();
    std::filesystem::remove_all(pattern);
}

} // namespace
