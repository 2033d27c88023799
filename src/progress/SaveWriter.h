#pragma once
#include "platform/FileOps.h"
#include "progress/AtomicFile.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

/// What the writer's latest attempt came to, and where.
struct SaveOutcome {
    FileWriteResult result;
    std::string path;
    uint64_t number = 0; ///< counts the attempts; 0 before the first
};

/// Writes the save file on a thread of its own, so that no frame waits for the disk. It writes the
/// newest state it was handed: one handed over while an earlier one was still waiting replaces it.
/// Asked to look, it writes its last state again when the file has gone or the last try failed.
class SaveWriter {
public:
    explicit SaveWriter(engine::FileOps& ops);
    /// Writes what is still waiting, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Hands over stream to be written at path, in place of any state not yet written.
    void submit(const std::string& path, std::span<const uint8_t> stream);
    /// Asks the writer to see whether its last file is still there (and written), and to write it again
    /// if not.
    void look();
    /// Returns once everything handed over or asked for has been done.
    void wait();
    /// The latest attempt's outcome.
    SaveOutcome outcome() const;
    /// How many attempts there have been: a cheap look at whether outcome has changed.
    uint64_t attempts() const { return attempts_.load(std::memory_order_acquire); }

private:
    void run();
    /// With the lock held: takes the work there is into current_ and marks the writer busy; false
    /// when there is none.
    bool takeWork(std::unique_lock<std::mutex>& lock);
    /// Removes dead processes' scratch files beside current_'s path, once per path.
    void tidy();

    engine::FileOps& ops_;
    mutable std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable idle_;
    // Guarded by mutex_.
    std::string pendingPath_;
    std::vector<uint8_t> pending_;
    bool hasPending_ = false;
    bool lookWanted_ = false;
    bool busy_ = false;
    bool stop_ = false;
    SaveOutcome outcome_;
    std::atomic<uint64_t> attempts_{0};
    // The writer thread's own: the state it last wrote or tried, and the directories it has tidied.
    std::string currentPath_;
    std::vector<uint8_t> current_;
    std::vector<std::string> tidied_;
    std::thread thread_;
};
