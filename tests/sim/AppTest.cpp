// The app as an app starts it: the scene it starts at gets what the scenes before it would have set up.
#include "platform/Input.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "progress/SaveSystem.h"
#include "tools/sim/App.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr int kHubScene = 1;
constexpr int kRunScene = 2;

/// A fresh persistent data directory for one app, removed with everything in it afterwards.
class AppFixture : public ::testing::Test {
protected:
    AppFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-app-XXXXXX").string();
        dataDir_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        engine::Storage::setPersistentDataPath(dataDir_);
        engine::Time::reset();
        engine::Input::reset();
    }
    ~AppFixture() override {
        app_.reset();
        engine::Time::reset();
        engine::Input::reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    /// A save file of a player who chose the theme given (0 for none).
    static void saveWithTheme(int theme) {
        PlayerData saved;
        saved.skin1E = saved.scythe1E = saved.pet1E = saved.furniture1E = true;
        saved.CompletedTutorial = true;
        saved.theme1E = theme == 1;
        saved.theme2E = theme == 2;
        saved.theme3E = theme == 3;
        saved.theme4E = theme == 4;
        SaveSystem::SaveGame(saved);
    }

    sim::App& start(int scene) {
        app_ = std::make_unique<sim::App>();
        app_->start(scene);
        return *app_;
    }

    static std::array<bool, 4> themes() {
        const GameController& game = *GameController::Instance;
        return {game.theme1E, game.theme2E, game.theme3E, game.theme4E};
    }

    std::string dataDir_;
    std::unique_ptr<sim::App> app_;
};

struct StartCase {
    const char* name;
    friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }
    int scene;
    std::optional<int> savedTheme;  ///< none: no save file
    bool inGame;
    std::array<bool, 4> themes;
};

const StartCase StartCases[] = {
    {"RunOfANewPlayer", kRunScene, std::nullopt, true, {true, false, false, false}},
    {"RunKeepsTheChosenTheme", kRunScene, 3, true, {false, false, true, false}},
    {"RunWithNoThemeChosenTakesTheFirst", kRunScene, 0, true, {true, false, false, false}},
    {"HubIsNoRun", kHubScene, 3, false, {false, false, true, false}},
};

struct StartTest : AppFixture, ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, ALaterSceneStartsWithTheProgressAsThePlayerWouldBringIt) {
    const StartCase& c = GetParam();
    if (c.savedTheme) saveWithTheme(*c.savedTheme);
    start(c.scene);
    ASSERT_NE(GameController::Instance, nullptr);
    EXPECT_EQ(GameController::Instance->inGame, c.inGame);
    EXPECT_EQ(themes(), c.themes);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartTest, ::testing::ValuesIn(StartCases),
                         [](const ::testing::TestParamInfo<StartCase>& tested) { return tested.param.name; });

} // namespace
