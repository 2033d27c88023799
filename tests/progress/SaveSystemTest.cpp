#include "progress/SaveSystem.h"

#include "ProgressTestSupport.h"
#include "platform/Log.h"
#include "progress/AtomicFile.h"
#include "progress/SaveStream.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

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

    // A save that works again re-arms the report (the failing one changes the record: an unchanged
    // one would not be written at all).
    std::filesystem::remove_all(path);
    SaveSystem::SaveGame(distinctRecord());
    std::filesystem::create_directory(scratch);
    SaveSystem::SaveGame(PlayerData{});
    EXPECT_EQ(logLinesStartingWith("Save failed, cannot create"), 2u);
}

TEST_F(SaveSystemTest, OnlyAChangedRecordIsWrittenAgain) {
    PlayerData a;
    a.coins = 10;
    PlayerData b = a;
    b.furniture2E = true;
    SaveSystem::SaveGame(a);
    // With the scratch file blocked, every write that is tried fails and is logged: the log tells
    // which saves reached the file system.
    const std::string scratch = temporaryPathFor(path);
    std::filesystem::create_directory(scratch);
    for (int step = 0; step < 50; ++step)
        SaveSystem::SaveGame(a);
    EXPECT_TRUE(engine::Log::lines().empty()) << "an unchanged record was written again";
    SaveSystem::SaveGame(b);
    EXPECT_EQ(logLinesStartingWith("Save failed, cannot create"), 1u);
    // The failed write left a on disk, so a again needs no write; b is still to be written.
    std::filesystem::remove(scratch);
    SaveSystem::SaveGame(a);
    EXPECT_EQ(readBytes(path), writeStream(a));
    SaveSystem::SaveGame(b);
    EXPECT_EQ(readBytes(path), writeStream(b));
    // Back to an earlier record is a change too.
    SaveSystem::SaveGame(a);
    EXPECT_EQ(readBytes(path), writeStream(a));
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::unreadablePath(path)));
}

TEST_F(SaveSystemTest, ALoadForgetsWhatThisAppWrote) {
    // Whatever changed the file since (here: damage), a load means the next save writes in full.
    SaveSystem::SaveGame(distinctRecord());
    writeBytes(path, {1, 2, 3});
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    SaveSystem::SaveGame(distinctRecord());
    EXPECT_EQ(readBytes(path), writeStream(distinctRecord()));
}

/// A file that is there and is no saved record, however it came to be.
struct UnreadableCase {
    const char* name;
    std::vector<uint8_t> (*bytes)();
};

class UnreadableSaveFile : public SaveSystemTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSaveFile, IsKeptBesideItBeforeTheFirstSaveReplacesIt) {
    const std::vector<uint8_t> damaged = GetParam().bytes();
    writeBytes(path, damaged);
    const std::string kept = SaveSystem::unreadablePath(path);
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    // Loading alone keeps the file where it is: only a save would lose it.
    EXPECT_EQ(readBytes(path), damaged);
    EXPECT_FALSE(std::filesystem::exists(kept));

    PlayerData fresh;
    fresh.music = true;
    SaveSystem::SaveGame(fresh);
    EXPECT_EQ(readBytes(kept), damaged);
    EXPECT_EQ(readBytes(path), writeStream(fresh));
    EXPECT_EQ(engine::Log::lines(), std::vector<std::string>{"Save file unreadable, kept at " + kept});
    fresh.coins = 5;
    SaveSystem::SaveGame(fresh);
    EXPECT_EQ(readBytes(kept), damaged);
    EXPECT_EQ(engine::Log::lines().size(), 1u);
}

std::vector<uint8_t> truncatedStream() {
    std::vector<uint8_t> stream = writeStream(distinctRecord());
    stream.resize(600);
    return stream;
}
std::vector<uint8_t> otherClass() {
    StreamBuilder builder = StreamBuilder::of(distinctRecord());
    builder.className = "ShopData";
    return builder.build();
}
std::vector<uint8_t> flippedByte() {
    std::vector<uint8_t> stream = writeStream(distinctRecord());
    stream[93] ^= 0xFF;  // the class record's type
    return stream;
}
std::vector<uint8_t> emptyFile() { return {}; }
std::vector<uint8_t> text() { return {'c', 'o', 'i', 'n', 's', '=', '9', '\n'}; }
std::vector<uint8_t> tooLarge() { return std::vector<uint8_t>(SaveSystem::maxFileBytes + 1, 0); }

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableSaveFile,
                         testing::Values(UnreadableCase{"Truncated", truncatedStream},
                                         UnreadableCase{"AnotherClass", otherClass},
                                         UnreadableCase{"FlippedByte", flippedByte},
                                         UnreadableCase{"Empty", emptyFile}, UnreadableCase{"Text", text},
                                         UnreadableCase{"TooLarge", tooLarge}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SaveSystemTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    const std::vector<std::vector<uint8_t>> found = {{'f', 'i', 'r', 's', 't'}, {'s', 'e', 'c'}, {'t', 'h'}};
    for (const std::vector<uint8_t>& damaged : found) {
        writeBytes(path, damaged);
        EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
        SaveSystem::SaveGame(distinctRecord());
    }
    for (int copy = 0; copy < 3; ++copy) {
        const std::string kept = SaveSystem::unreadablePath(path, copy);
        EXPECT_EQ(readBytes(kept), found[std::size_t(copy)]) << kept;
        EXPECT_EQ(engine::Log::lines().at(std::size_t(copy)), "Save file unreadable, kept at " + kept);
    }
    EXPECT_EQ(SaveSystem::unreadablePath(path, 2), path + ".unreadable.2");
    EXPECT_EQ(readBytes(path), writeStream(distinctRecord()));
    EXPECT_EQ(engine::Log::lines().size(), 3u);
}

// A damaged member name reads as an unknown member, so its field comes back as 0: the record is
// loaded, and the next save would otherwise replace the only copy of the value.
TEST_F(SaveSystemTest, ARecordReadInPartIsLoadedAndItsFileKept) {
    StreamBuilder builder = StreamBuilder::of(distinctRecord());
    builder.members[0].name = "coinS";
    const std::vector<uint8_t> damaged = builder.build();
    writeBytes(path, damaged);
    const std::optional<PlayerData> loaded = SaveSystem::LoadPlayer();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->coins, 0);
    EXPECT_EQ(loaded->ArmoredSoul, distinctRecord().ArmoredSoul);
    EXPECT_EQ(readBytes(path), damaged);

    SaveSystem::SaveGame(*loaded);
    const std::string kept = SaveSystem::unreadablePath(path);
    EXPECT_EQ(readBytes(kept), damaged);
    EXPECT_EQ(readBytes(path), writeStream(*loaded));
    EXPECT_EQ(engine::Log::lines(), std::vector<std::string>{"Save file read in part, kept at " + kept});
}

TEST_F(SaveSystemTest, BytesAfterTheRecordAreNoDamage) {
    std::vector<uint8_t> stream = writeStream(distinctRecord());
    stream.insert(stream.end(), {0x0B, 0x2A, 0x00});
    writeBytes(path, stream);
    const std::optional<PlayerData> loaded = SaveSystem::LoadPlayer();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(savedBits(*loaded), savedBits(distinctRecord()));
    SaveSystem::SaveGame(PlayerData{});
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::unreadablePath(path)));
    EXPECT_TRUE(engine::Log::lines().empty());
}

// Whatever stands at the save file's place, the game gets its place back to save in: what is there is
// kept aside, like any file that could not be read.
TEST_F(SaveSystemTest, WhatIsInTheWayOfTheSaveFileIsMovedAside) {
    writeBytes(SaveSystem::unreadablePath(path), {'o', 'l', 'd'});
    std::filesystem::create_directories(path + "/inside");
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    SaveSystem::SaveGame(distinctRecord());
    const std::string kept = SaveSystem::unreadablePath(path, 1);
    EXPECT_TRUE(std::filesystem::is_directory(kept + "/inside"));
    EXPECT_EQ(readBytes(SaveSystem::unreadablePath(path)), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(readBytes(path), writeStream(distinctRecord()));
    EXPECT_EQ(logLinesStartingWith("Save failed"), 0u);
}

TEST_F(SaveSystemTest, AFileThatCannotBeKeptIsNotReplacedAndTheSaveFails) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may rename in a read-only directory";
    const std::vector<uint8_t> damaged = {'d', 'a', 'm'};
    writeBytes(path, damaged);
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    std::filesystem::permissions(directory.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    for (int step = 0; step < 3; ++step)
        SaveSystem::SaveGame(distinctRecord());
    std::filesystem::permissions(directory.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(readBytes(path), damaged);
    EXPECT_EQ(engine::Log::lines(),
              std::vector<std::string>{"Save failed, cannot move the file in the way aside: " + path});
    // Once it can be kept, the next save does both.
    SaveSystem::SaveGame(distinctRecord());
    EXPECT_EQ(readBytes(SaveSystem::unreadablePath(path)), damaged);
    EXPECT_EQ(readBytes(path), writeStream(distinctRecord()));
}

TEST_F(SaveSystemTest, AReadableOrMissingFileIsReplacedWithoutACopy) {
    const std::string kept = SaveSystem::unreadablePath(path);
    (void)SaveSystem::LoadPlayer();  // missing
    SaveSystem::SaveGame(PlayerData{});
    ASSERT_TRUE(SaveSystem::LoadPlayer().has_value());
    SaveSystem::SaveGame(distinctRecord());
    // A file found damaged and then repaired before the save is readable again: nothing to keep.
    writeBytes(path, {0});
    (void)SaveSystem::LoadPlayer();
    writeBytes(path, writeStream(PlayerData{}));
    ASSERT_TRUE(SaveSystem::LoadPlayer().has_value());
    SaveSystem::SaveGame(distinctRecord());
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_EQ(logLinesStartingWith("Save file unreadable"), 0u);
}

} // namespace
