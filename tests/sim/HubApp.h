#pragma once
// An app opened on the hub as a returning player finds it, on a data directory of its own.
#include "app/App.h"
#include "platform/Storage.h"
#include "progress/SaveSystem.h"
#include "progress/SceneIndex.h"
#include "support/TestReset.h"
#include "tools/sim/AppDriver.h"
#include "tools/sim/ScriptRunner.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace test {

/// A player past the tutorial with the first item of every family: what the hub's tests start from.
inline PlayerData returningPlayer() {
    PlayerData saved;
    saved.skin1E = saved.scythe1E = saved.pet1E = saved.furniture1E = saved.theme1E = true;
    saved.CompletedTutorial = true;
    return saved;
}

/// The hub of an app started on a save of its own, played by scripts.
class HubApp : public EngineTest {
protected:
    explicit HubApp(const PlayerData& saved = returningPlayer()) {
        SaveSystem::SaveGame(saved);
        SaveSystem::waitForWrites();
        app_.start(scenes::kHub);
    }
    ~HubApp() override {
        SaveSystem::waitForWrites();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    /// Plays a script from where the hub stands; 0 when every line passed (what it printed is in out_).
    int play(const std::string& script) {
        out_.str("");
        sim::ScriptRunner runner(
            app_.engine(), [this] { app_.frame(1.0f / 60.0f); }, out_);
        driver_.addCommands(runner);
        return runner.run(script);
    }

    /// Made before the app, whose SDKs open their files in the data directory as it is made.
    std::string dataDir_ = freshDataDirectory();
    app::App app_;
    sim::AppDriver driver_{app_};
    std::ostringstream out_;

private:
    static std::string freshDataDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-hub-XXXXXX").string();
        std::string made = ::mkdtemp(pattern.data()) ? pattern : std::string();
        engine::Storage::setPersistentDataPath(made);
        return made;
    }
};

} // namespace test
