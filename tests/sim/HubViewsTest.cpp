// The hub's views that the player closes before anything else: while one is open, every point of the
// screen meets it, so that no button of another view around it can be pressed.
#include "app/App.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Storage.h"
#include "progress/SaveSystem.h"
#include "progress/SceneIndex.h"
#include "support/TestReset.h"
#include "tools/sim/AppDriver.h"
#include "tools/sim/ScriptRunner.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>

namespace {

struct ViewCase {
    const char* view;
    const char* opens; ///< the operation of the main menu's button that opens it
    friend void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.view; }
};

class HubViews : public EngineTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    HubViews() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-views-XXXXXX").string();
        dataDir_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        engine::Storage::setPersistentDataPath(dataDir_);
        PlayerData saved;
        saved.skin1E = saved.scythe1E = saved.pet1E = saved.furniture1E = saved.theme1E = true;
        saved.CompletedTutorial = true;
        SaveSystem::SaveGame(saved);
        SaveSystem::waitForWrites();
        app_.start(scenes::kHub);
    }
    ~HubViews() override {
        SaveSystem::waitForWrites();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    int play(const std::string& script) {
        sim::ScriptRunner runner(
            app_.engine(), [this] { app_.frame(1.0f / 60.0f); }, out_);
        driver_.addCommands(runner);
        return runner.run(script);
    }

    /// Whether object is view or lies within it.
    static bool within(const engine::GameObject* object, const engine::GameObject& view) {
        for (; object; object = object->parent())
            if (object == &view) return true;
        return false;
    }

    std::string dataDir_;
    app::App app_;
    sim::AppDriver driver_{app_};
    std::ostringstream out_;
};

TEST_P(HubViews, TakeEveryTapOnTheScreenWhileOpen) {
    const std::string open = "ads interstitial off\nset GameController.PlayIntro false\nload-scene 1\nwait 0.1\n"
                             "press CloseDailyChallenge\nwait 0.3\npress " +
                             std::string(GetParam().opens) + "\nwait 0.1\n";
    ASSERT_EQ(play(open), 0) << out_.str();
    engine::Engine& e = app_.engine();
    const engine::GameObject* view = e.find(GetParam().view);
    ASSERT_NE(view, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // A grid over the whole screen, its edges included: the camera shows 17.78 by 10 world units.
    int missed = 0;
    std::string first;
    for (float x = -8.85f; x <= 8.86f; x += 0.59f)
        for (float y = -4.95f; y <= 4.96f; y += 0.55f) {
            const engine::TapTarget target = e.tapTargetAt(camera->worldToScreen({x, y}));
            if (within(target.element, *view) || missed++) continue;
            first = std::to_string(x) + ", " + std::to_string(y) + ": " +
                    (target.element ? target.element->name() : std::string("the room"));
        }
    EXPECT_EQ(missed, 0) << "the first at " << first;
}

INSTANTIATE_TEST_SUITE_P(Views, HubViews,
                         ::testing::Values(ViewCase{"SoundPanel", "GrammarPhone"}, ViewCase{"Credits", "credits"},
                                           ViewCase{"ThemeSelection", "StartReaping"},
                                           ViewCase{"EquipMenu", "Wardrobe"},
                                           ViewCase{"FurnitureMenu", "FurnitureMenu"}),
                         [](const auto& param) { return std::string(param.param.view); });

} // namespace
