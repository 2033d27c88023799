#pragma once
#include "sdk/ServicesDatabase.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// The services database of one player on one leaderboard, worked on a thread of its own so that the
/// main thread never waits for SQLite. The main thread hands over what is to be written and takes the
/// stored state once it has been read; what cannot be written now (another process holds the file, the
/// disk is full) is kept and tried again until it is written. Only the newest sign-in state and the best
/// score handed over are kept: the older ones would be overwritten anyway.
class ServicesStore {
public:
    /// Starts the thread and returns once it has tried to read the store, without waiting for a lock:
    /// a store that can be read now is there at once for the first frame.
    ServicesStore(std::string path, std::string player, std::string leaderboard);
    /// Tries once more to write what is still waiting, then stops the thread.
    ~ServicesStore();
    ServicesStore(const ServicesStore&) = delete;
    ServicesStore& operator=(const ServicesStore&) = delete;

    /// The stored state, the first time it is asked for after it has been read; nothing otherwise.
    std::optional<ServicesSnapshot> takeSnapshot();
    /// Lines for the main thread's log since it last asked.
    std::vector<std::string> takeReports();

    /// Writes whether the player may be signed in silently.
    void remember(bool remembered);
    /// Writes a score the player reported (kept if it beats the stored best).
    void submitScore(const LeaderboardEntry& entry);

    /// Blocks until the store has been read and everything handed over written. For tests, which must
    /// not depend on how fast the thread is: the game never waits for it.
    void waitUntilStored();

private:
    /// What is waiting for the database.
    struct Work {
        bool read = false;
        std::optional<bool> remembered;
        std::optional<LeaderboardEntry> best;
        bool empty() const { return !read && !remembered && !best; }
    };

    void run();
    void tryOnce(ServicesDatabase& database, std::unique_lock<std::mutex>& lock);
    void putBack(Work unfinished);

    const std::string path_;
    const std::string player_;
    const std::string leaderboard_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    Work waiting_{true, std::nullopt, std::nullopt};
    bool working_ = false;
    bool triedOnce_ = false;
    bool lastTryFailed_ = false;
    bool stopping_ = false;
    std::optional<ServicesSnapshot> snapshot_;
    std::vector<std::string> reports_;
    std::thread thread_;
};

} // namespace engine
