#include "ProgressTestSupport.h"
#include "progress/AtomicFile.h"
#include "progress/SaveSystem.h"

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

/// Save number n of the loop: every field the loop touches follows from n, so a file that mixed two
/// saves, or lost its end, shows.
PlayerData saveNumber(int32_t n) {
    PlayerData data;
    data.coins = n;
    data.record = float(n) * 0.25f;
    data.dailyChallenge = -n;
    data.skin2P = n % 2 == 1;
    data.LifetimeDistance = float(n) * 1.5f;
    data.signIn = true;
    return data;
}

bool isSaveNumber(const PlayerData& data, int32_t n) {
    const PlayerData expected = saveNumber(n);
    return data.record == expected.record && data.dailyChallenge == expected.dailyChallenge &&
           data.skin2P == expected.skin2P && data.LifetimeDistance == expected.LifetimeDistance && data.signIn;
}

/// The child: saves numbers from first on, one changed record after another, until it is killed. It
/// tells the parent through ready once its first save is on disk; the writer thread writes the newest
/// of the others it is handed meanwhile.
[[noreturn]] void saveUntilKilled(int32_t first, int ready) {
    SaveSystem::SaveGame(saveNumber(first));
    SaveSystem::waitForWrites();
    const char byte = 1;
    (void)!write(ready, &byte, 1);
    for (int32_t n = first + 1;; ++n)
        SaveSystem::SaveGame(saveNumber(n));
}

// The hub rewrites the save file fifty times a second and a phone may end the app at any moment: a
// process killed in the middle of its saves must leave a whole record, never a damaged file.
TEST(SaveKill, EveryFileLeftByAKilledSaverIsAWholeRecord) {
    TemporaryDataDirectory directory;
    const std::string path = SaveSystem::savePath();
    std::mt19937 random(20240610);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    int32_t reached = 0;
    for (int kill = 0; kill < 100; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(pipeEnds[0]);
            saveUntilKilled(reached + 1, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        char byte = 0;
        ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1) << "the saver ended before its first save";
        close(pipeEnds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ASSERT_EQ(::kill(saver, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The scratch file may be cut short: the reader never looks at it, and the next save replaces it.
        const std::optional<PlayerData> left = SaveSystem::LoadPlayer();
        ASSERT_TRUE(left.has_value()) << "the killed saver left a file that is no record";
        EXPECT_EQ(std::filesystem::file_size(path), 1142u);
        ASSERT_GT(left->coins, reached) << "a save that was on disk went missing";
        EXPECT_TRUE(isSaveNumber(*left, left->coins)) << "the file mixes saves";
        reached = left->coins;
    }
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::unreadablePath(path)));
}

/// Starts the headless runner as a game on directory: in the hub with the tutorial done, it saves on
/// every physics step until it is killed or its game seconds are up. Its standard error goes to errors.
pid_t startGame(const std::string& directory, const char* gameSeconds, const std::string& errors) {
    const pid_t game = fork();
    if (game != 0) return game;
    dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
    dup2(::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
    execl(DUSKVALE_SIM, DUSKVALE_SIM, "--data-dir", directory.c_str(), "--start-scene", "1", "--tutorial-done",
          "--max-seconds", gameSeconds, static_cast<char*>(nullptr));
    _exit(127);
}

std::string textOf(const std::string& path) {
    const std::vector<uint8_t> bytes = readBytes(path);
    return {bytes.begin(), bytes.end()};
}

// A double click starts two games on one directory: the second must refuse it while the first saves
// there, and the first, killed at any moment, must leave a whole record and let the next game have it.
TEST(SaveKill, ASecondGameRefusesTheDirectoryAndAKilledGameLetsItGo) {
    TemporaryDataDirectory directory;
    const std::string path = SaveSystem::savePath();
    const std::string firstErrors = directory.file("first.err");
    const std::string secondErrors = directory.file("second.err");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    for (int kill = 0; kill < 5; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        std::filesystem::remove(path);
        const pid_t first = startGame(directory.path(), "100000", firstErrors);
        ASSERT_GT(first, 0);
        // Its first save shows that it holds the directory.
        int status = 0;
        while (!std::filesystem::exists(path)) {
            ASSERT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first game ended: " << textOf(firstErrors);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }

        const pid_t second = startGame(directory.path(), "1", secondErrors);
        ASSERT_GT(second, 0);
        ASSERT_EQ(waitpid(second, &status, 0), second);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the second game played on the directory";
        EXPECT_NE(textOf(secondErrors).find("another Duskvale is already running on this data directory"),
                  std::string::npos);

        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ASSERT_EQ(::kill(first, SIGKILL), 0);
        ASSERT_EQ(waitpid(first, &status, 0), first);
        const std::optional<PlayerData> left = SaveSystem::LoadPlayer();
        ASSERT_TRUE(left.has_value()) << "the killed game left a file that is no record";
        EXPECT_EQ(std::filesystem::file_size(path), 1142u);
    }
}

} // namespace
