#include "progress/SaveSystem.h"

#include "ProgressTestSupport.h"
#include "platform/Log.h"
#include "progress/AtomicFile.h"
#include "progress/SaveStream.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class SaveSystemTest : public ::testing::Test {
protected:
    TemporaryDataDirectory directory;
    const std::string path = directory.file("game.final1");

    static std::size_t logLinesStartingWith(std::string_view prefix) {
        const std::vector<std::string>& lines = engine::Log::lines();
        return std::size_t(std::count_if(lines.begin(), lines.end(),
                                         [&](const std::string& line) { return line.starts_with(prefix); }));
    }
};

TEST_F(SaveSystemTest, SavesToTheDataDirectoryAndLoadsBack) {
    EXPECT_EQ(SaveSystem::savePath(), path);
    SaveSystem::SaveGame(distinctRecord());
    EXPECT_EQ(std::filesystem::file_size(path), 1142u);
    EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(path)));
    const std::optional<PlayerData> back = SaveSystem::LoadPlayer();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(savedBits(*back), savedBits(distinctRecord()));
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(SaveSystemTest, EverySaveReplacesTheWholeFile) {
    SaveSystem::SaveGame(distinctRecord());
    SaveSystem::SaveGame(PlayerData{});
    EXPECT_EQ(readBytes(path), writeStream(PlayerData{}));
}

TEST_F(SaveSystemTest, MissingFileIsLoggedOnEveryLoad) {
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    EXPECT_EQ(engine::Log::lines(), std::vector<std::string>(2, "Save file not found " + path));
}

TEST_F(SaveSystemTest, DamagedFileGivesNoRecordAndNoLog) {
    std::vector<uint8_t> stream = writeStream(distinctRecord());
    stream.resize(600);
    writeBytes(path, stream);
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    writeBytes(path, std::vector<uint8_t>(SaveSystem::maxFileBytes + 1, 0));
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(SaveSystemTest, SaveInterruptedBeforeTheRenameLeavesTheOldFile) {
    PlayerData old;
    old.coins = 250;
    SaveSystem::SaveGame(old);
    PlayerData next;
    next.coins = 900;
    ASSERT_EQ(writeTemporaryFile(path, writeStream(next)), FileWriteError::none);
    // The app dies here.
    EXPECT_EQ(readBytes(path), writeStream(old));
    ASSERT_TRUE(SaveSystem::LoadPlayer().has_value());
    EXPECT_EQ(SaveSystem::LoadPlayer()->coins, 250);
    // The next save after the restart gets past the stale scratch file.
    SaveSystem::SaveGame(next);
    EXPECT_EQ(SaveSystem::LoadPlayer()->coins, 900);
    EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(path)));
}

TEST_F(SaveSystemTest, FailedSavesKeepTheOldFileAndAreLoggedOncePerKind) {
    PlayerData old;
    old.coins = 77;
    SaveSystem::SaveGame(old);
    const std::string scratch = temporaryPathFor(path);

    std::filesystem::create_directory(scratch); // the scratch file cannot be created
    for (int step = 0; step < 3; ++step)
        SaveSystem::SaveGame(distinctRecord());
    EXPECT_EQ(logLinesStartingWith("Save failed, cannot create"), 1u);
    std::filesystem::remove(scratch);

    std::filesystem::create_symlink("/dev/full", scratch); // a full disk
    SaveSystem::SaveGame(distinctRecord());
    EXPECT_EQ(logLinesStartingWith("Save failed, cannot write"), 1u);
    EXPECT_FALSE(std::filesystem::exists(scratch));

    EXPECT_EQ(readBytes(path), writeStream(old));

    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/in-the-way"); // the rename cannot replace it
    for (int step = 0; step < 3; ++step)
        SaveSystem::SaveGame(distinctRecord());
    EXPECT_EQ(logLinesStartingWith("Save failed, cannot move"), 1u);
    EXPECT_EQ(engine::Log::lines().size(), 3u);

    // A save that works again re-arms the report.
    std::filesystem::remove_all(path);
    SaveSystem::SaveGame(distinctRecord());
    std::filesystem::create_directory(scratch);
    SaveSystem::SaveGame(distinctRecord());
    EXPECT_EQ(logLinesStartingWith("Save failed, cannot create"), 2u);
}

} // namespace
