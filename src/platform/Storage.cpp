/*
 * Keeps the process-wide data directory and its lock in function-local statics, built on first
 * use. Claiming ends in the plain setter once the lock is settled, so both routes store the path
 * alike.
 */
#include "platform/Storage.h"

#include "platform/DataLock.h"
#include "platform/Log.h"

#include <filesystem>
#include <memory>

namespace engine {
namespace {
std::string& dataPath() {
    static std::string path = ".";
    return path;
}

bool& dataPathSet() {
    static bool set = false;
    return set;
}

std::unique_ptr<DataLock>& heldLock() {
    static std::unique_ptr<DataLock> lock;
    return lock;
}
} // namespace

const std::string& Storage::persistentDataPath() { return dataPath(); }

bool Storage::isSet() { return dataPathSet(); }

void Storage::setPersistentDataPath(std::string path) {
    // Stops at one character so that "/" stays whole; "saves//" becomes "saves".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    dataPath() = std::move(path);
    dataPathSet() = true;
}

std::optional<ClaimRefusal> Storage::claimPersistentDataPath(std::string path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // This test decides, not the error from creating the directory, which it overwrites.
    if (!std::filesystem::is_directory(path, error)) return ClaimRefusal::NotADirectory;
    auto lock = std::make_unique<DataLock>(path);
    if (lock->outcome() == DataLock::Outcome::InUse) return ClaimRefusal::InUse;
    // Copied now because the move below leaves lock null.
    const std::string unlockedBecause = lock->reason();
    heldLock() = std::move(lock);
    setPersistentDataPath(std::move(path));
    if (!unlockedBecause.empty()) Log::info("Playing without the data directory's lock: " + unlockedBecause);
    return std::nullopt;
}

} // namespace engine
