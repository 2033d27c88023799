/*
 * Runs one thread that replaces a file durably with the newest bytes handed over, so callers hold
 * the lock only briefly and never wait for the disk. Callers set flags under the mutex and wake
 * the thread; it moves the pending state into buffers only it touches, then writes them with the
 * lock released.
 */
#include "progress/SaveWriter.h"

#include <algorithm>

SaveWriter::SaveWriter(engine::FileOps& ops) : ops_(ops), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void SaveWriter::submit(const std::string& path, std::span<const uint8_t> stream) {
    {
        const std::lock_guard lock(mutex_);
        // Both keep their capacity from one state to the next: handing over allocates nothing.
        pending_.assign(stream.begin(), stream.end());
        pendingPath_ = path;
        hasPending_ = true;
    }
    work_.notify_one();
}

void SaveWriter::look() {
    {
        const std::lock_guard lock(mutex_);
        lookWanted_ = true;
    }
    work_.notify_one();
}

void SaveWriter::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !hasPending_ && !lookWanted_ && !busy_; });
}

SaveOutcome SaveWriter::outcome() const {
    const std::lock_guard lock(mutex_);
    return outcome_;
}

bool SaveWriter::takeWork(std::unique_lock<std::mutex>& lock) {
    if (!hasPending_ && !lookWanted_) return false;
    // A look alone leads to a write only if the last attempt failed or the file is gone. The lock
    // is released for the disk check, with busy_ keeping wait() from returning early, so
    // hasPending_ must be read again afterwards.
    if (lookWanted_ && !hasPending_) {
        lookWanted_ = false;
        if (currentPath_.empty()) return false;
        if (outcome_.result.ok()) {
            busy_ = true;
            lock.unlock();
            const bool there = ops_.exists(currentPath_);
            lock.lock();
            busy_ = false;
            if (there && !hasPending_) return false;
        }
    }
    if (hasPending_) {
        current_.swap(pending_);
        currentPath_.swap(pendingPath_);
        hasPending_ = false;
        lookWanted_ = false;
    }
    busy_ = true;
    return true;
}

void SaveWriter::tidy() {
    if (std::find(tidied_.begin(), tidied_.end(), currentPath_) != tidied_.end()) return;
    tidied_.push_back(currentPath_);
    removeStaleScratchFiles(ops_, currentPath_);
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stop_ || hasPending_ || lookWanted_; });
        // Work is taken before stop_ is tested, so a state still pending at destruction is written
        // first.
        if (!takeWork(lock)) {
            if (stop_) return;
            idle_.notify_all();
            continue;
        }
        lock.unlock();
        tidy();
        const FileWriteResult result = replaceFileDurably(ops_, currentPath_, current_);
        lock.lock();
        busy_ = false;
        outcome_.result = result;
        outcome_.path = currentPath_;
        outcome_.number += 1;
        // Stored while the mutex is held: whoever sees the new number gets this outcome or a later
        // one from outcome().
        attempts_.store(outcome_.number, std::memory_order_release);
        if (!hasPending_ && !lookWanted_) idle_.notify_all();
    }
}
