// The app as the headless runner and the desktop program start it: the scene it starts at gets what
// the scenes before it would have set up; scripts read and close what its SDKs show.
#include "app/App.h"

#include "hub/HubController.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "progress/SaveSystem.h"
#include "progress/SceneIndex.h"
#include "run/RunTags.h"
#include "run/RunnerController.h"
#include "support/TestReset.h"
#include "tools/sim/AppDriver.h"
#include "tools/sim/ScriptRunner.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace {

constexpr int kHubScene = scenes::kHub;
constexpr int kRunScene = scenes::kRun;

/// A fresh persistent data directory for one app, removed with everything in it afterwards.
class AppFixture : public EngineTest {
protected:
    // The path is set before a test can build its app. mkdtemp fills in the pattern's X's in
    // place; if it fails, dataDir_ is empty.
    AppFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-app-XXXXXX").string();
        dataDir_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        engine::Storage::setPersistentDataPath(dataDir_);
    }
    // Members would otherwise be destroyed only after this body, so the driver and the app are
    // released by hand before their directory is removed.
    ~AppFixture() override {
        driver_.reset();
        app_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    /// A save file of a player who chose the theme given (0 for none).
    static void saveWithTheme(int theme) {
        // Must run before start(), which reads the save. With 0 the four theme flags stay false,
        // which is still a save file, unlike not calling this.
        PlayerData saved;
        saved.skin1E = saved.scythe1E = saved.pet1E = saved.furniture1E = true;
        saved.CompletedTutorial = true;
        saved.theme1E = theme == 1;
        saved.theme2E = theme == 2;
        saved.theme3E = theme == 3;
        saved.theme4E = theme == 4;
        SaveSystem::SaveGame(saved);
        // The write may still be under way when SaveGame returns, so wait for it before an app
        // looks for the file.
        SaveSystem::waitForWrites();
    }

    // The old driver refers to the old app and so goes first. The new one is attached before the
    // scene starts.
    app::App& start(int scene) {
        driver_.reset();
        app_ = std::make_unique<app::App>();
        driver_ = std::make_unique<sim::AppDriver>(*app_);
        app_->start(scene);
        return *app_;
    }

    /// Plays a script against the app, with the runner's commands; its exit status, and its output in `out`.
    int play(const std::string& script) {
        // Output is cleared and a new runner made for every call, so line numbers and the passed
        // and failed counts start afresh and a test can compare the whole output.
        out.str("");
        sim::ScriptRunner runner(
            app_->engine(), [this] { app_->frame(1.0f / 60.0f); }, out);
        driver_->addCommands(runner);
        return runner.run(script);
    }

    /// The game-services SDK set up as the hub sets it up.
    void setUpServices() {
        // Needed by tests that start at the run, as the hub has not been there to do it.
        engine::LocalGameServices& services = app_->sdks().services;
        services.initialise({});
        services.activate();
    }

    static std::array<bool, 4> themes() {
        // Dereferences the instance, so it is for use after start() only.
        const GameController& game = *GameController::Instance;
        return {game.theme1E, game.theme2E, game.theme3E, game.theme4E};
    }

    std::string dataDir_;
    std::unique_ptr<app::App> app_;
    /// The runner's hold on the app, as duskvale-sim has it; goes before the app.
    std::unique_ptr<sim::AppDriver> driver_;
    std::ostringstream out;
};

struct StartCase {
    const char* name;
    friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }
    int scene;
    // An engaged 0 differs from none: it writes a save in which no theme is chosen.
    std::optional<int> savedTheme; ///< none: no save file
    bool inGame;
    std::array<bool, 4> themes;
};

// In RunWithNoThemeChosenTakesTheFirst the save holds four false flags, and the run must still
// come up with theme 1 equipped. HubIsNoRun uses the same save as RunKeepsTheChosenTheme, so only
// the scene accounts for inGame being false.
const StartCase StartCases[] = {
    {"RunOfANewPlayer", kRunScene, std::nullopt, true, {true, false, false, false}},
    {"RunKeepsTheChosenTheme", kRunScene, 3, true, {false, false, true, false}},
    {"RunWithNoThemeChosenTakesTheFirst", kRunScene, 0, true, {true, false, false, false}},
    {"HubIsNoRun", kHubScene, 3, false, {false, false, true, false}},
};

// AppFixture already brings in the gtest base class, so only the parameter interface is added
// here.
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

TEST_F(AppFixture, ScriptsReadTheSignInDialogAndTheLeaderboardAndCloseThem) {
    start(kRunScene);
    setUpServices();
    engine::LocalGameServices& services = app_->sdks().services;
    services.authenticate(nullptr, false);
    EXPECT_EQ(play("expect Sdk.signInDialog == true\n"
                   "expect Sdk.signedIn == false\n"
                   "dialog accept\n"
                   "wait 0.1\n"
                   "expect Sdk.signInDialog == false\n"
                   "expect Sdk.signedIn == true\n"),
              0)
        << out.str();
    services.showLeaderboard();
    EXPECT_EQ(play("expect Sdk.leaderboard == true\nleaderboard close\nexpect Sdk.leaderboard == false\n"), 0)
        << out.str();

    // With nothing on screen to close, the command must fail the script rather than pass
    // unnoticed.
    EXPECT_EQ(play("leaderboard close\n"), 1);
    EXPECT_EQ(out.str(), "line 1: leaderboard close: no leaderboard is on screen\n0 passed, 1 failed\n");
    EXPECT_EQ(play("dialog decline\n"), 1);
    EXPECT_EQ(out.str(), "line 1: dialog decline: no sign-in dialog is on screen\n0 passed, 1 failed\n");
}

TEST_F(AppFixture, AnAnswerGivenInAdvanceWaitsForTheNextDialog) {
    start(kRunScene);
    setUpServices();
    engine::LocalGameServices& services = app_->sdks().services;
    services.authenticate(nullptr, false);
    // The answer given by signin leaves the dialog already open alone: it is still there 0.1 s
    // later, and declining it does not use the answer up.
    EXPECT_EQ(play("signin accept\nwait 0.1\nexpect Sdk.signInDialog == true\ndialog decline\nwait 0.1\n"
                   "expect Sdk.signedIn == false\n"),
              0)
        << out.str();
    // This request takes the stored answer, so no dialog appears and the sign-in completes within
    // the wait.
    services.authenticate(nullptr, false);
    EXPECT_EQ(play("expect Sdk.signInDialog == false\nwait 0.1\nexpect Sdk.signedIn == true\n"), 0) << out.str();
}

TEST_F(AppFixture, PressFailsOnAButtonBeyondTheScreen) {
    saveWithTheme(1);
    start(kHubScene);
    // PlayIntro is cleared before the hub is loaded again, so the reloaded scene starts with the
    // new value.
    ASSERT_EQ(play("ads interstitial off\nwait 0.1\nset GameController.PlayIntro false\nload-scene 1\nwait 0.1\n"
                   "press CloseDailyChallenge\nwait 0.3\npress StartReaping\nwait 1\n"),
              0)
        << out.str();
    // The panel draws no card beyond its frame; a button of the fourth theme laid off the screen's right edge.
    engine::Engine& e = app_->engine();
    engine::GameObject& beyond = e.create("Beyond", e.find("Canvas"));
    // The canvas reaches 960 units to either side of its middle, so 1500 is well outside.
    beyond.localPosition = {1500, 0, 0};
    beyond.add<engine::Image>();
    engine::Button& button = beyond.add<engine::Button>();
    // A real target and operation, so position is the one thing that can make the press fail.
    button.target = e.find("HubController")->get<HubController>();
    button.operation = "Play4";
    EXPECT_EQ(play("press Play4\n"), 1);
    EXPECT_EQ(out.str(), "line 1: press Play4: it lies beyond the screen\n0 passed, 1 failed\n");
    // A run follows about a second after its button is pressed. Still being in scene 1 with the
    // panel open after 1.2 s shows that the failed press did nothing.
    EXPECT_EQ(play("wait 1.2\nexpect Scene.index == 1\nexpect HubController.inSR == true\n"), 0) << out.str();
    // Hidden so that the next press can only find the panel's own Play4.
    beyond.setActive(false);
    // Turned to, the page brings it within reach.
    EXPECT_EQ(play("press Right\nwait 1\npress Play4\n"), 0) << out.str();
}

TEST_F(AppFixture, PressFailsOnAButtonUnderAnotherElementNamingIt) {
    start(kRunScene);
    // The app started without a save, so the tutorial is marked as done by hand before the first
    // frames run.
    GameController::Instance->CompletedTutorial = true;
    ASSERT_EQ(play("wait 1\n"), 0);
    engine::GameObject* const canvas = app_->engine().findWithTag(tags::Canvas);
    ASSERT_NE(canvas, nullptr);
    // A dialog laid over the whole run, its veil on top of the Pause button.
    engine::GameObject& dialog = app_->engine().create("Dialog", canvas);
    // The veil is a bare image with no button, and that is enough to take the tap. At 4000 units
    // square it covers the canvas wherever Pause lies.
    app_->engine().create("Veil", &dialog).add<engine::Image>().size = {4000, 4000};
    EXPECT_EQ(play("press Pause\n"), 1);
    EXPECT_EQ(out.str(), "line 1: press Pause: it lies under the image Dialog/Veil, which would take the tap\n"
                         "0 passed, 1 failed\n");
    EXPECT_FALSE(RunnerController::paused);

    // Only the dialog changes between the two presses, so it alone was what blocked the first.
    dialog.setActive(false);
    EXPECT_EQ(play("press Pause\n"), 0) << out.str();
    EXPECT_TRUE(RunnerController::paused);
}

TEST_F(AppFixture, TwoFingersLiftedTogetherFromTheSoulsButtonPayOnce) {
    saveWithTheme(1);
    start(kHubScene);
    // The reward button appears only once an advertisement is ready, hence the wait of up to 2 s.
    // Coins are zeroed last, so the final count is the payment alone.
    ASSERT_EQ(play("ads interstitial off\nads rewarded on\nwait 0.1\nset GameController.PlayIntro false\n"
                   "load-scene 1\nwait 0.1\npress CloseDailyChallenge\nwait-until active(RewardAd) == true 2\n"
                   "set HubController.Coins 0\n"),
              0)
        << out.str();
    // Looked up by operation among the buttons that can be pressed now; the position is needed
    // because the touches below bypass the script's press command.
    const engine::Button* souls = nullptr;
    for (const engine::Button* b : app_->engine().pressableButtons())
        if (b->operation == "WatchAdForSoul") souls = b;
    ASSERT_NE(souls, nullptr);
    const engine::Vec2 at = souls->screenCentre();
    engine::Input::touchDown(0, at);
    engine::Input::touchDown(1, at);
    app_->frame(1.0f / 60.0f);
    // Both fingers lift with no frame between them, so the two releases reach the button in the
    // same frame. One payment gives 150; paying for each finger would give 300.
    engine::Input::touchUp(0, at);
    engine::Input::touchUp(1, at);
    EXPECT_EQ(play("wait 0.1\nexpect HubController.Coins == 150\nexpect Sdk.advertisement == true\n"), 0) << out.str();
}

struct OverlayCase {
    const char* name;
    friend void PrintTo(const OverlayCase& c, std::ostream* out) { *out << c.name; }
    /// Puts the overlay on screen.
    std::function<void(app::App&)> show;
    // The words press uses for the overlay in its failure message; field is the script value that
    // must read true while it is up.
    const char* shownAs;
    const char* field;
};

const OverlayCase OverlayCases[] = {
    {"Advertisement",
     [](app::App& app) {
         app.sdks().ads.loadRewarded();
         // Forty frames, about 0.67 s, give the advertisement time to load before it is shown.
         for (int frame = 0; frame < 40; ++frame)
             app.frame(1.0f / 60.0f);
         app.sdks().ads.showRewarded();
     },
     "the advertisement", "Sdk.advertisement"},
    {"SignInDialog", [](app::App& app) { app.sdks().services.authenticate(nullptr, false); }, "the sign-in dialog",
     "Sdk.signInDialog"},
    {"Leaderboard",
     [](app::App& app) {
         // Signs in first, with the answer given ahead so that no dialog is left on screen. The
         // frame before showLeaderboard lets the sign-in complete.
         app.sdks().services.presetSignInAnswer(true);
         app.sdks().services.authenticate(nullptr, false);
         app.frame(1.0f / 60.0f);
         app.sdks().services.showLeaderboard();
     },
     "the leaderboard", "Sdk.leaderboard"},
};

struct OverlayTest : AppFixture, ::testing::WithParamInterface<OverlayCase> {};

TEST_P(OverlayTest, ScriptsSeeItAndPressFailsNamingIt) {
    start(kRunScene);
    GameController::Instance->CompletedTutorial = true;
    setUpServices();
    // Pause is listed as a button before the overlay comes up, so the failure afterwards is due to
    // the overlay and not to a missing button.
    ASSERT_EQ(play("wait 1\nbuttons\n"), 0);
    ASSERT_NE(out.str().find("RunnerController.Pause"), std::string::npos) << out.str();
    GetParam().show(*app_);
    EXPECT_EQ(play("expect " + std::string(GetParam().field) + " == true\n"), 0) << out.str();
    EXPECT_EQ(play("press Pause\n"), 1);
    EXPECT_EQ(out.str(), "line 1: press Pause: " + std::string(GetParam().shownAs) +
                             " covers the game and takes the tap\n0 passed, 1 failed\n");
    // The refused press must not reach the game either.
    EXPECT_FALSE(RunnerController::paused);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayTest, ::testing::ValuesIn(OverlayCases),
                         [](const ::testing::TestParamInfo<OverlayCase>& tested) { return tested.param.name; });

} // namespace
