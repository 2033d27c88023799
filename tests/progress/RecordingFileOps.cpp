/*
 * Passes file operations on to the real disk while logging them, failing them or holding them back
 * as a test asks. The test thread sets the switches and reads the log while the save writer thread
 * makes the calls, so one mutex guards all of that state. Most operations first go through note,
 * which logs the call and gives the error to return in place of acting.
 */
#include "RecordingFileOps.h"

#include <algorithm>

using engine::FileError;

std::vector<std::string> RecordingFileOps::calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> RecordingFileOps::callsOf(const std::string& kind) const {
    std::vector<std::string> found;
    // Works on the copy from calls(), which takes the lock itself. The added space keeps "sync"
    // from also matching "syncDirectory PATH".
    for (const std::string& call : calls())
        if (call == kind || call.starts_with(kind + " ")) found.push_back(call);
    return found;
}

void RecordingFileOps::clearCalls() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

void RecordingFileOps::fail(const std::string& kind, FileError error) {
    const std::lock_guard lock(mutex_);
    // Stays in force until stopFailing; a second error for the same kind replaces the first.
    failing_[kind] = error;
}

void RecordingFileOps::takeName(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // Each entry refuses one createNew, so a path added twice is refused twice. stopFailing leaves
    // these entries alone.
    taken_.push_back(path);
}

void RecordingFileOps::stopFailing() {
    const std::lock_guard lock(mutex_);
    failing_.clear();
}

void RecordingFileOps::holdWrites() {
    const std::lock_guard lock(mutex_);
    holding_ = true;
}

void RecordingFileOps::waitUntilHeld() {
    std::unique_lock lock(mutex_);
    // Has no time limit: without holdWrites before it and a write to come, it blocks for good.
    held_.wait(lock, [this] { return waiting_; });
}

void RecordingFileOps::release() {
    {
        const std::lock_guard lock(mutex_);
        holding_ = false;
    }
    // Notified after the lock is gone, so the woken writer can take the mutex at once.
    held_.notify_all();
}

FileError RecordingFileOps::note(const std::string& kind, const std::string& rest) {
    const std::lock_guard lock(mutex_);
    // Logged before the error is looked up, so failed calls appear in the log too.
    calls_.push_back(rest.empty() ? kind : kind + " " + rest);
    const auto failing = failing_.find(kind);
    return failing == failing_.end() ? FileError::none : failing->second;
}

FileError RecordingFileOps::createNew(const std::string& path, Handle& handle) {
    // A failure set for createNew comes first and leaves a taken name unused for a later call.
    if (const FileError error = note("createNew", path); error != FileError::none) return error;
    {
        const std::lock_guard lock(mutex_);
        if (const auto taken = std::find(taken_.begin(), taken_.end(), path); taken != taken_.end()) {
            taken_.erase(taken);
            return FileError::exists;
        }
    }
    return disk_.createNew(path, handle);
}

FileError RecordingFileOps::write(Handle handle, std::span<const uint8_t> bytes) {
    {
        std::unique_lock lock(mutex_);
        // One condition variable serves both directions: this wakes waitUntilHeld, then the write
        // sleeps until release. The wait gives up the mutex, so the test can still read the log,
        // where a held write does not appear yet.
        waiting_ = holding_;
        held_.notify_all();
        held_.wait(lock, [this] { return !holding_; });
        waiting_ = false;
    }
    if (const FileError error = note("write"); error != FileError::none) return error;
    return disk_.write(handle, bytes);
}

FileError RecordingFileOps::sync(Handle handle) {
    if (const FileError error = note("sync"); error != FileError::none) return error;
    return disk_.sync(handle);
}

FileError RecordingFileOps::close(Handle handle) {
    // The handle is closed whatever the test wants the call to say.
    const FileError error = note("close");
    const FileError closed = disk_.close(handle);
    return error != FileError::none ? error : closed;
}

FileError RecordingFileOps::rename(const std::string& from, const std::string& to) {
    if (const FileError error = note("rename", from + " " + to); error != FileError::none) return error;
    return disk_.rename(from, to);
}

void RecordingFileOps::remove(const std::string& path) {
    // There is no error to return here, so the removal goes ahead whatever note answers.
    note("remove", path);
    disk_.remove(path);
}

FileError RecordingFileOps::syncDirectory(const std::string& path) {
    if (const FileError error = note("syncDirectory", path); error != FileError::none) return error;
    return disk_.syncDirectory(path);
}

bool RecordingFileOps::exists(const std::string& path) {
    note("exists", path);
    return disk_.exists(path);
}

std::vector<std::string> RecordingFileOps::plainFilesIn(const std::string& directory) {
    return disk_.plainFilesIn(directory);
}

long RecordingFileOps::processId() { return disk_.processId(); }

bool RecordingFileOps::processRunning(long id) { return disk_.processRunning(id); }
