#pragma once
// A stand-in for the disk: it does what the device's file system does and writes down every call, in
// order; it can make one kind of call fail, and hold the writes back until the test lets them go.
#include "platform/FileOps.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class RecordingFileOps final : public engine::FileOps {
public:
    /// The calls so far, as "createNew PATH", "write", "sync", "close", "rename FROM TO",
    /// "syncDirectory PATH", "remove PATH", "exists PATH"; the listings and process questions are left out.
    std::vector<std::string> calls() const;
    /// The calls so far whose first word is kind.
    std::vector<std::string> callsOf(const std::string& kind) const;
    void clearCalls();

    /// From now on every call of kind ("createNew", "write", ...) fails with error instead of acting.
    void fail(const std::string& kind, engine::FileError error);
    /// The first createNew of path answers that the name is taken, as if another writer held it.
    void takeName(const std::string& path);
    void stopFailing();

    /// Writes wait until release; waitUntilHeld returns once a write is waiting.
    void holdWrites();
    void waitUntilHeld();
    void release();

    engine::FileError createNew(const std::string& path, Handle& handle) override;
    engine::FileError write(Handle handle, std::span<const uint8_t> bytes) override;
    engine::FileError sync(Handle handle) override;
    engine::FileError close(Handle handle) override;
    engine::FileError rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    engine::FileError syncDirectory(const std::string& path) override;
    bool exists(const std::string& path) override;
    std::vector<std::string> plainFilesIn(const std::string& directory) override;
    long processId() override;
    bool processRunning(long id) override;

private:
    /// Writes the call down; the error it is to fail with, or none.
    engine::FileError note(const std::string& kind, const std::string& rest = {});

    engine::FileOps& disk_ = engine::systemFileOps();
    mutable std::mutex mutex_;
    std::condition_variable held_;
    std::vector<std::string> calls_;
    std::map<std::string, engine::FileError> failing_;
    std::vector<std::string> taken_;
    bool holding_ = false;
    bool waiting_ = false;
};
