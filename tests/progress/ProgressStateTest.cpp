/*
 * Runs small engine scenes that each hold a GameController and a Load, and checks which controller
 * stays and what it holds afterwards. Scenes 0 and 1 start theirs with 5 and 99 coins, so the
 * coins tell them apart. Each test enters through scene 0, with or without a save file already in
 * the temporary data directory.
 */
#include "ProgressTestSupport.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "progress/GameController.h"
#include "progress/Load.h"
#include "progress/SaveSystem.h"
#include "progress/SavedFields.h"
#include "progress/SettledRecord.h"
#include "support/TestReset.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Two scenes that each carry a progress object, as a later scene may by mistake.
struct ProgressState : EngineTest {
    // Declared before the engine, so the data path is set before the engine starts and the
    // directory outlives it.
    TemporaryDataDirectory dir;
    Engine e;

    ProgressState() {
        auto scene = [](int coins) {
            return [coins](Engine& eng) {
                GameController& state = eng.create("GameController").add<GameController>();
                state.coins = coins;
                state.PlayIntro = true;
                eng.create("Load").add<Load>();
            };
        };
        e.addScene(0, scene(5));
        e.addScene(1, scene(99));
        e.addScene(2, [](Engine&) {});
    }
};

TEST_F(ProgressState, FirstInstanceSurvivesAndALaterOneRemovesItself) {
    e.loadSceneNow(0);
    GameController* first = GameController::Instance;
    ASSERT_NE(first, nullptr);
    // 7 is neither scene's start value, so a replaced or restarted controller would show. Scene 1
    // brings a rival controller and scene 2 brings none.
    first->coins = 7;
    for (int scene : {1, 2, 1}) {
        e.loadScene(scene);
        e.frame(kFrame);
        e.frame(kFrame);
        EXPECT_EQ(GameController::Instance, first);
        EXPECT_EQ(first->coins, 7);
        EXPECT_EQ(e.findAllWithTag("Untagged").size(), scene == 2 ? 1u : 2u) << "only the first and a Load";
    }
}

TEST_F(ProgressState, MissingFileLogsOnceWithThePathAndKeepsTheStartValues) {
    e.loadSceneNow(0);
    const auto& lines = Log::lines();
    const std::string expected = "Save file not found " + SaveSystem::savePath();
    // The count can be exact because the directory's constructor cleared the log.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), expected), 1);
    EXPECT_EQ(GameController::Instance->coins, 5);
}

TEST_F(ProgressState, LoadCopiesAllSavedFieldsWhileTheIntroIsToPlay) {
    // A record the load leaves as it is: finite floats and one item equipped in each family.
    PlayerData saved = distinctRecord();
    settleLoadedRecord(saved);
    SaveSystem::SaveGame(saved);
    // SaveGame hands the record to a writer thread, so the file must be finished before scene 0
    // loads it.
    SaveSystem::waitForWrites();
    e.loadSceneNow(0);
    PlayerData live;
    copySavedFields(*GameController::Instance, live);
    EXPECT_EQ(savedBits(live), savedBits(saved));
}

} // namespace
