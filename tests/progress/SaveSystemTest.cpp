#include "progress/SaveSystem.h"

#include "ProgressTestSupport.h"
#include "RecordingFileOps.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "progress/AtomicFile.h"
#include "progress/SaveStream.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SaveSystemTest : public ::testing::Test {
protected:
    // Must be declared before path: members are initialized in declaration order, and path is
    // built from this one.
    TemporaryDataDirectory directory;
    const std::string path = directory.file("game.final1");

    /// A save as the hub makes it, then what a later look at the disk finds.
    static void saveAndWait(const PlayerData& data) {
        SaveSystem::SaveGame(data);
        SaveSystem::waitForWrites();
    }

    /// The names in the directory other than the save file and the log.
    std::vector<std::string> strayFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "game.final1" && name != "duskvale.log") names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static PlayerData withCoins(int32_t coins) {
        PlayerData data;
        data.coins = coins;
        return data;
    }

    // Counts matches in the log shared by the whole process, so the exact counts expected below
    // rely on the log being empty when a test starts. Matching a prefix leaves the rest of the
    // message free to vary.
    static std::size_t logLinesStartingWith(std::string_view prefix) {
        const std::vector<std::string>& lines = engine::Log::lines();
        return std::size_t(std::count_if(lines.begin(), lines.end(),
                                         [&](const std::string& line) { return line.starts_with(prefix); }));
    }
};

TEST_F(SaveSystemTest, SavesToTheDataDirectoryAndLoadsBack) {
    EXPECT_EQ(SaveSystem::savePath(), path);
    saveAndWait(distinctRecord());
    EXPECT_EQ(std::filesystem::file_size(path), 1142u);
    EXPECT_EQ(strayFiles(), std::vector<std::string>{});
    const std::optional<PlayerData> back = SaveSystem::LoadPlayer();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(savedBits(*back), savedBits(distinctRecord()));
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(SaveSystemTest, EverySaveReplacesTheWholeFile) {
    saveAndWait(distinctRecord());
    saveAndWait(PlayerData{});
    EXPECT_EQ(readBytes(path), writeStream(PlayerData{}));
}

TEST_F(SaveSystemTest, MissingFileIsLoggedOnEveryLoad) {
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    // Repeated loads of a missing file repeat the line, unlike failed saves, which are reported
    // once per kind.
    EXPECT_EQ(engine::Log::lines(), std::vector<std::string>(2, "Save file not found " + path));
}

TEST_F(SaveSystemTest, DamagedFileGivesNoRecordAndNoLog) {
    std::vector<uint8_t> stream = writeStream(distinctRecord());
    // 600 lies inside the class record, which runs from 93 to 1008, so the values are missing
    // altogether.
    stream.resize(600);
    writeBytes(path, stream);
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    // One byte over the limit is the smallest file that is too large.
    writeBytes(path, std::vector<uint8_t>(SaveSystem::maxFileBytes + 1, 0));
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    // Loading stays silent about damage. The report comes from the save that replaces the file, as
    // the unreadable-file tests below show.
    EXPECT_TRUE(engine::Log::lines().empty());
}

/// The file system stands in through a recording of its calls.
class RecordedSaveTest : public SaveSystemTest {
protected:
    RecordingFileOps disk;
    RecordedSaveTest() { SaveSystem::useFileOps(disk); }
    ~RecordedSaveTest() override {
        disk.release();
        SaveSystem::useFileOps(engine::systemFileOps());
    }
};

// A power cut may put the rename on the disk before the data it names: the data is flushed first, and
// the directory after the rename, so that the new file is there for good.
TEST_F(RecordedSaveTest, TheDataReachesTheDiskBeforeTheRenameAndTheRenameAfterIt) {
    saveAndWait(distinctRecord());
    const std::vector<std::string> calls = disk.calls();
    ASSERT_EQ(calls.size(), 6u) << testing::PrintToString(calls);
    const std::string scratch = calls[0].substr(std::string("createNew ").size());
    EXPECT_TRUE(scratch.starts_with(path + ".tmp." + std::to_string(getpid()) + ".")) << scratch;
    EXPECT_EQ(calls, (std::vector<std::string>{"createNew " + scratch, "write", "sync", "close",
                                               "rename " + scratch + " " + path, "syncDirectory " + directory.path()}));
    EXPECT_EQ(readBytes(path), writeStream(distinctRecord()));
}

// The hub saves from its physics step: the disk's time must not be the frame's.
TEST_F(RecordedSaveTest, ASaveDoesNotWaitForTheDiskAndOnlyTheNewestWaitingStateIsWritten) {
    disk.holdWrites();
    SaveSystem::SaveGame(withCoins(1));
    disk.waitUntilHeld();
    // The writer is stuck in the first write; these return all the same.
    SaveSystem::SaveGame(withCoins(2));
    SaveSystem::SaveGame(withCoins(3));
    EXPECT_TRUE(disk.callsOf("rename").empty());
    disk.release();
    SaveSystem::waitForWrites();
    EXPECT_EQ(disk.callsOf("write").size(), 2u) << "the state that was overtaken was written too";
    EXPECT_EQ(readBytes(path), writeStream(withCoins(3)));
}

TEST_F(RecordedSaveTest, FailedSavesKeepTheOldFileAreToldAndLoggedOncePerKind) {
    saveAndWait(withCoins(77));
    EXPECT_EQ(SaveSystem::problem(), engine::FileError::none);
    struct Case {
        const char* call;
        engine::FileError error;
        const char* logged;
    };
    const Case cases[] = {
        {"createNew", engine::FileError::readOnly,
         "Save failed, cannot create the temporary file (the data folder is read-only): "},
        {"write", engine::FileError::noSpace, "Save failed, cannot write the temporary file (the disk is full): "},
        {"sync", engine::FileError::other,
         "Save failed, cannot write the temporary file (the file cannot be written): "},
        {"rename", engine::FileError::missing,
         "Save failed, cannot move the temporary file over the file (the data folder is missing): "},
    };
    int coins = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        disk.fail(c.call, c.error);
        engine::Log::clear();
        for (int step = 0; step < 3; ++step)
            saveAndWait(withCoins(++coins));
        EXPECT_EQ(SaveSystem::problem(), c.error);
        EXPECT_EQ(engine::Log::lines(), std::vector<std::string>{c.logged + path});
        EXPECT_EQ(readBytes(path), writeStream(withCoins(77)));
        EXPECT_EQ(strayFiles(), std::vector<std::string>{}) << "a scratch file was left behind";
        // A save that works again re-arms the report.
        disk.stopFailing();
        saveAndWait(withCoins(77));
        EXPECT_EQ(SaveSystem::problem(), engine::FileError::none);
    }
}

TEST_F(RecordedSaveTest, OnlyAChangedRecordIsWrittenAgain) {
    PlayerData a = withCoins(10);
    PlayerData b = a;
    b.furniture2E = true;
    saveAndWait(a);
    for (int step = 0; step < 120; ++step)
        SaveSystem::SaveGame(a);
    SaveSystem::waitForWrites();
    EXPECT_EQ(disk.callsOf("createNew").size(), 1u) << "an unchanged record was written again";
    // Once a second (two looks asked for so close together may make one) the writer looks whether the
    // file is still there; that is all it does.
    EXPECT_GE(disk.callsOf("exists").size(), 1u);
    EXPECT_LE(disk.callsOf("exists").size(), 2u);
    saveAndWait(b);
    EXPECT_EQ(readBytes(path), writeStream(b));
    // Back to an earlier record is a change too.
    saveAndWait(a);
    EXPECT_EQ(readBytes(path), writeStream(a));
    EXPECT_EQ(disk.callsOf("createNew").size(), 3u);
}

// A failed save is tried again without waiting for the next change, once a second.
TEST_F(RecordedSaveTest, AFailedSaveIsTriedAgainWhileNothingChanges) {
    disk.fail("createNew", engine::FileError::noSpace);
    saveAndWait(withCoins(5));
    EXPECT_EQ(SaveSystem::problem(), engine::FileError::noSpace);
    disk.stopFailing();
    for (int step = 0; step < 50; ++step)
        SaveSystem::SaveGame(withCoins(5));
    SaveSystem::waitForWrites();
    EXPECT_EQ(SaveSystem::problem(), engine::FileError::none);
    EXPECT_EQ(readBytes(path), writeStream(withCoins(5)));
}

// Another game writing into the same directory holds its own scratch file: a name taken is passed over
// and left alone.
TEST_F(RecordedSaveTest, AScratchNameThatIsTakenIsPassedOverAndLeftAlone) {
    saveAndWait(withCoins(1));
    const std::string first = disk.callsOf("createNew")[0].substr(std::string("createNew ").size());
    const std::string prefix = first.substr(0, first.rfind('.') + 1);
    const int used = std::stoi(first.substr(first.rfind('.') + 1));
    disk.takeName(prefix + std::to_string(used + 1));
    disk.clearCalls();
    saveAndWait(withCoins(2));
    const std::vector<std::string> created = disk.callsOf("createNew");
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0], "createNew " + prefix + std::to_string(used + 1));
    EXPECT_NE(created[1], created[0]);
    EXPECT_TRUE(disk.callsOf("remove").empty()) << "the other writer's file was removed";
    EXPECT_EQ(readBytes(path), writeStream(withCoins(2)));
}

// An old scratch name with a link planted on it: the save neither follows nor moves the link.
TEST_F(SaveSystemTest, ALinkPlantedAtTheScratchNameIsLeftAloneAndItsTargetUntouched) {
    const std::string target = directory.file("precious");
    writeBytes(target, {'m', 'i', 'n', 'e'});
    const std::string planted = path + ".tmp";
    std::filesystem::create_symlink(target, planted);
    saveAndWait(distinctRecord());
    EXPECT_EQ(readBytes(target), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
    EXPECT_TRUE(std::filesystem::is_symlink(planted));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(readBytes(path), writeStream(distinctRecord()));
    EXPECT_EQ(strayFiles(), (std::vector<std::string>{"game.final1.tmp", "precious"}));
}

// Two games on one directory: neither truncates nor moves the other's scratch file, so every save of
// both goes through, and the file is always one whole record of one of them.
TEST_F(SaveSystemTest, TwoGamesSavingIntoOneDirectoryNeverShareAScratchFile) {
    const auto saveMany = [](int32_t first) {
        for (int32_t n = first; n < first + 300; ++n)
            saveAndWait(withCoins(n));
    };
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        saveMany(100000);
        _exit(engine::Log::hasLineStartingWith("Save failed") ? 1 : 0);
    }
    saveMany(0);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other game's saves failed";
    EXPECT_FALSE(engine::Log::hasLineStartingWith("Save failed")) << engine::Log::lines().front();
    ASSERT_TRUE(SaveSystem::LoadPlayer().has_value());
    EXPECT_EQ(strayFiles(), std::vector<std::string>{});
}

// A save file deleted while the hub stands still comes back within a second, without a change.
TEST_F(SaveSystemTest, AFileDeletedFromOutsideIsWrittenAgain) {
    saveAndWait(distinctRecord());
    std::filesystem::remove(path);
    for (int step = 0; step < 50; ++step)
        SaveSystem::SaveGame(distinctRecord());
    SaveSystem::waitForWrites();
    EXPECT_EQ(readBytes(path), writeStream(distinctRecord()));
}

// The data directory taken away, or a file put in its place: the saves fail, and say why.
TEST_F(SaveSystemTest, AVanishedDataDirectoryIsToldAndTheSaveGoesThroughOnceItIsBack) {
    const std::string folder = directory.file("data");
    engine::Storage::setPersistentDataPath(folder);
    std::filesystem::remove_all(folder);
    saveAndWait(withCoins(1));
    EXPECT_EQ(SaveSystem::problem(), engine::FileError::missing);
    writeBytes(folder, {'x'});
    saveAndWait(withCoins(2));
    EXPECT_EQ(SaveSystem::problem(), engine::FileError::missing);
    EXPECT_EQ(engine::Log::lines(),
              std::vector<std::string>{"Save failed, cannot create the temporary file (the data folder is missing): " +
                                       folder + "/game.final1"});
    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    saveAndWait(withCoins(3));
    EXPECT_EQ(SaveSystem::problem(), engine::FileError::none);
    EXPECT_EQ(readBytes(folder + "/game.final1"), writeStream(withCoins(3)));
}

// A game killed between creating its scratch file and renaming it leaves the file; the next game's
// first save clears those of processes that are gone, and no other file.
TEST_F(SaveSystemTest, ScratchFilesOfEndedGamesAreClearedAtTheFirstSave) {
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::string dead = "game.final1.tmp." + std::to_string(ended) + ".3";
    const std::string alive = "game.final1.tmp." + std::to_string(getppid()) + ".0";
    const std::vector<std::string> kept = {alive, "game.final1.tmp", "game.final1.tmp.x.1",
                                           "other.tmp." + std::to_string(ended) + ".0"};
    writeBytes(directory.file(dead), {1});
    for (const std::string& name : kept)
        writeBytes(directory.file(name), {2});
    saveAndWait(distinctRecord());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(strayFiles(), expected);
}

TEST_F(SaveSystemTest, ALoadForgetsWhatThisAppWrote) {
    // Whatever changed the file since (here: damage), a load means the next save writes in full.
    saveAndWait(distinctRecord());
    writeBytes(path, {1, 2, 3});
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    saveAndWait(distinctRecord());
    EXPECT_EQ(readBytes(path), writeStream(distinctRecord()));
}

/// A file that is there and is no saved record, however it came to be.
struct UnreadableCase {
    const char* name;
    // A function and not the bytes themselves, so a case's content is built when its test runs and
    // the table holds no large buffers.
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
    saveAndWait(fresh);
    EXPECT_EQ(readBytes(kept), damaged);
    EXPECT_EQ(readBytes(path), writeStream(fresh));
    EXPECT_EQ(engine::Log::lines(), std::vector<std::string>{"Save file unreadable, kept at " + kept});
    fresh.coins = 5;
    saveAndWait(fresh);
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
    stream[93] ^= 0xFF; // the class record's type
    return stream;
}
std::vector<uint8_t> emptyFile() { return {}; }
std::vector<uint8_t> text() { return {'c', 'o', 'i', 'n', 's', '=', '9', '\n'}; }
std::vector<uint8_t> tooLarge() { return std::vector<uint8_t>(SaveSystem::maxFileBytes + 1, 0); }

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableSaveFile,
                         testing::Values(UnreadableCase{"Truncated", truncatedStream},
                                         UnreadableCase{"AnotherClass", otherClass},
                                         UnreadableCase{"FlippedByte", flippedByte}, UnreadableCase{"Empty", emptyFile},
                                         UnreadableCase{"Text", text}, UnreadableCase{"TooLarge", tooLarge}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SaveSystemTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    const std::vector<std::vector<uint8_t>> found = {{'f', 'i', 'r', 's', 't'}, {'s', 'e', 'c'}, {'t', 'h'}};
    for (const std::vector<uint8_t>& damaged : found) {
        writeBytes(path, damaged);
        EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
        saveAndWait(distinctRecord());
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

    saveAndWait(*loaded);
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
    saveAndWait(PlayerData{});
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::unreadablePath(path)));
    EXPECT_TRUE(engine::Log::lines().empty());
}

// Whatever stands at the save file's place, the game gets its place back to save in: what is there is
// kept aside, like any file that could not be read.
TEST_F(SaveSystemTest, WhatIsInTheWayOfTheSaveFileIsMovedAside) {
    writeBytes(SaveSystem::unreadablePath(path), {'o', 'l', 'd'});
    std::filesystem::create_directories(path + "/inside");
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
    saveAndWait(distinctRecord());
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
        saveAndWait(distinctRecord());
    std::filesystem::permissions(directory.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(readBytes(path), damaged);
    EXPECT_EQ(engine::Log::lines(),
              std::vector<std::string>{"Save failed, cannot move the file in the way aside: " + path});
    // Once it can be kept, the next save does both.
    saveAndWait(distinctRecord());
    EXPECT_EQ(readBytes(SaveSystem::unreadablePath(path)), damaged);
    EXPECT_EQ(readBytes(path), writeStream(distinctRecord()));
}

TEST_F(SaveSystemTest, AReadableOrMissingFileIsReplacedWithoutACopy) {
    const std::string kept = SaveSystem::unreadablePath(path);
    (void)SaveSystem::LoadPlayer(); // missing
    saveAndWait(PlayerData{});
    ASSERT_TRUE(SaveSystem::LoadPlayer().has_value());
    saveAndWait(distinctRecord());
    // A file found damaged and then repaired before the save is readable again: nothing to keep.
    writeBytes(path, {0});
    (void)SaveSystem::LoadPlayer();
    writeBytes(path, writeStream(PlayerData{}));
    ASSERT_TRUE(SaveSystem::LoadPlayer().has_value());
    saveAndWait(distinctRecord());
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_EQ(logLinesStartingWith("Save file unreadable"), 0u);
}

} // namespace
