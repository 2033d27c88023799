#include "sdk/ServicesStore.h"

#include "platform/Log.h"

#include <chrono>
#include <utility>

namespace engine {
namespace {

/// How long one try waits for another connection's lock; the thread waits, never a frame.
constexpr int LockPatienceMs = 250;
/// The pause after a failed try, so that a file that cannot be opened at all costs next to nothing.
constexpr std::chrono::milliseconds RetryPause{100};

} // namespace

ServicesStore::ServicesStore(std::string path, std::string player, std::string leaderboard)
    : path_(std::move(path)), player_(std::move(player)), leaderboard_(std::move(leaderboard)) {
    thread_ = std::thread(&ServicesStore::run, this);
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return triedOnce_; });
}

ServicesStore::~ServicesStore() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    for (const std::string& line : reports_)
        Log::error(line);
    if (waiting_.remembered || waiting_.best)
        Log::error("Game services: this session's sign-in or best score could not be stored in " + path_);
}

std::optional<ServicesSnapshot> ServicesStore::takeSnapshot() {
    const std::lock_guard lock(mutex_);
    return std::exchange(snapshot_, std::nullopt);
}

std::vector<std::string> ServicesStore::takeReports() {
    const std::lock_guard lock(mutex_);
    return std::exchange(reports_, {});
}

void ServicesStore::remember(bool remembered) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.remembered = remembered;
    }
    wake_.notify_all();
}

void ServicesStore::submitScore(const LeaderboardEntry& entry) {
    {
        const std::lock_guard lock(mutex_);
        if (!waiting_.best || waiting_.best->score < entry.score) waiting_.best = entry;
    }
    wake_.notify_all();
}

void ServicesStore::waitUntilStored() {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return waiting_.empty() && !working_; });
}

void ServicesStore::run() {
    ServicesDatabase database(path_);
    std::unique_lock lock(mutex_);
    // The first read must not keep the app's start waiting for another process's lock.
    tryOnce(database, lock);
    triedOnce_ = true;
    settled_.notify_all();
    database.setPatience(LockPatienceMs);
    for (;;) {
        if (lastTryFailed_)
            wake_.wait_for(lock, RetryPause, [this] { return stopping_; });
        else
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty() && stopping_) return;
        // What a last try cannot write is lost with the process: the destructor says so.
        const bool last = stopping_;
        tryOnce(database, lock);
        if (last) return;
    }
}

void ServicesStore::tryOnce(ServicesDatabase& database, std::unique_lock<std::mutex>& lock) {
    Work work = std::exchange(waiting_, {});
    working_ = true;
    lock.unlock();
    // A try stops at its first failure: what follows would wait for the same lock.
    std::optional<ServicesSnapshot> snapshot;
    if (work.read) snapshot = database.read(player_, leaderboard_);
    const bool read = !work.read || snapshot;
    const bool rememberedStored = !work.remembered || (read && database.setRemembered(player_, *work.remembered));
    const bool bestStored = !work.best || (read && rememberedStored && database.submitScore(leaderboard_, *work.best));
    std::vector<std::string> reports = database.takeReports();
    lock.lock();
    working_ = false;
    if (snapshot) snapshot_ = std::move(snapshot);
    reports_.insert(reports_.end(), reports.begin(), reports.end());
    Work unfinished;
    unfinished.read = !read;
    if (!rememberedStored) unfinished.remembered = work.remembered;
    if (!bestStored) unfinished.best = std::move(work.best);
    lastTryFailed_ = !unfinished.empty();
    putBack(std::move(unfinished));
    if (waiting_.empty()) settled_.notify_all();
}

void ServicesStore::putBack(Work unfinished) {
    waiting_.read = waiting_.read || unfinished.read;
    // What was handed over meanwhile is newer than what failed.
    if (!waiting_.remembered) waiting_.remembered = unfinished.remembered;
    if (unfinished.best && (!waiting_.best || waiting_.best->score < unfinished.best->score))
        waiting_.best = std::move(unfinished.best);
}

} // namespace engine
