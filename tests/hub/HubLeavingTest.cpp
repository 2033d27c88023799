// Leaving the hub (the run's scene replaces it, the app ends) waits for the saves still on their way
// to the disk, so that a player who leaves right after a purchase never loses it.
#include "hub/HubController.h"
#include "platform/Engine.h"
#include "platform/FileOps.h"
#include "platform/Storage.h"
#include "progress/GameController.h"
#include "progress/SaveSystem.h"
#include "support/TestReset.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

/// The device's disk, slow to flush: a save not waited for is still on its way when it is looked for.
class SlowDisk final : public engine::FileOps {
public:
    engine::FileError createNew(const std::string& path, Handle& handle) override {
        return disk.createNew(path, handle);
    }
    engine::FileError write(Handle handle, std::span<const uint8_t> bytes) override {
        return disk.write(handle, bytes);
    }
    engine::FileError sync(Handle handle) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return disk.sync(handle);
    }
    engine::FileError close(Handle handle) override { return disk.close(handle); }
    engine::FileError rename(const std::string& from, const std::string& to) override { return disk.rename(from, to); }
    void remove(const std::string& path) override { disk.remove(path); }
    engine::FileError syncDirectory(const std::string& path) override { return disk.syncDirectory(path); }
    bool exists(const std::string& path) override { return disk.exists(path); }
    std::vector<std::string> plainFilesIn(const std::string& directory) override {
        return disk.plainFilesIn(directory);
    }
    long processId() override { return disk.processId(); }
    bool processRunning(long id) override { return disk.processRunning(id); }

private:
    engine::FileOps& disk = engine::systemFileOps();
};

TEST(HubLeaving, TheHubsEndWaitsForItsSavesToReachTheDisk) {
    engine::TestReset::everything();
    std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-leaving-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    engine::Storage::setPersistentDataPath(pattern);
    SlowDisk slow;
    SaveSystem::useFileOps(slow);
    {
        engine::Engine e;
        e.create("GameController").add<GameController>().PlayIntro = false;
        engine::GameObject& hubObject = e.create("HubController");
        HubController& hub = hubObject.add<HubController>();
        hub.CompletedTutorial = true;
        hub.Coins = 900;
        e.frame(0.02f);
        e.frame(0.02f);
        e.destroy(hubObject);
        e.frame(0.02f);
        EXPECT_TRUE(std::filesystem::exists(SaveSystem::savePath())) << "the hub went before its save";
    }
    SaveSystem::useFileOps(engine::systemFileOps());
    std::filesystem::remove_all(pattern);
    engine::TestReset::everything();
}

} // namespace
