#include "progress/SaveSystem.h"

#include "platform/Log.h"
#include "platform/Storage.h"
#include "progress/FileBytes.h"
#include "progress/SaveStream.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

namespace {

constexpr const char* saveFileName = "/game.final1";

// The hub saves on every physics step; a lasting failure (full disk, read-only directory) would
// otherwise fill the log fifty times a second.
std::array<bool, std::size_t(FileWriteError::keepAside) + 1> reportedFailures{};

void reportSaveResult(FileWriteError result, const std::string& path) {
    if (result == FileWriteError::none) {
        reportedFailures.fill(false);
        return;
    }
    bool& reported = reportedFailures[std::size_t(result)];
    if (reported) return;
    reported = true;
    engine::Log::error(std::string("Save failed, ") + describeFileWriteError(result) + ": " + path);
}

/// The stream this app last wrote successfully, and where. While the hub stands still every step's
/// stream equals it, and rewriting the same bytes would only wear the flash.
struct LastWrite {
    std::string path;
    std::vector<uint8_t> stream;

    bool holds(const std::string& at, const std::vector<uint8_t>& bytes) const { return at == path && bytes == stream; }
    void remember(const std::string& at, const std::vector<uint8_t>& bytes) {
        path = at;
        stream = bytes;
    }
    void forget() { path.clear(); }
};
LastWrite lastWrite;

/// A save file that was there but was not read whole, waiting to be kept before a save replaces it.
struct PendingKeep {
    std::string path;
    /// What LoadPlayer found, for the log line.
    const char* finding = "";

    void forget(const std::string& at) {
        if (path == at) path.clear();
    }
};
PendingKeep pendingKeep;

using FileType = std::filesystem::file_type;

/// What is at name, not following a link: not_found when nothing is, none when it cannot be told.
FileType typeAt(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::symlink_status(name, ignored).type();
}

/// The first kept name that nothing holds yet, or nothing when the names cannot be looked at.
std::optional<std::string> freeKeptPath(const std::string& path) {
    for (int copy = 0; copy < std::numeric_limits<int>::max(); ++copy) {
        std::string name = SaveSystem::unreadablePath(path, copy);
        const FileType type = typeAt(name);
        if (type == FileType::not_found) return name;
        if (type == FileType::none) break;
    }
    return std::nullopt;
}

/// Moves the file that was not read whole aside before the first save replaces it: with other values
/// loaded in its place, that save would otherwise overwrite the player's only copy. Whatever is there,
/// a directory or a pipe too, goes, so that the save has its place. False while it cannot be moved.
bool keepUnreadableFile(const std::string& path) {
    if (pendingKeep.path != path) return true;
    const FileType type = typeAt(path);
    if (type == FileType::not_found) {
        pendingKeep.forget(path); // gone since: nothing to keep
        return true;
    }
    const std::optional<std::string> kept = type == FileType::none ? std::nullopt : freeKeptPath(path);
    if (!kept || std::rename(path.c_str(), kept->c_str()) != 0) return false;
    engine::Log::error(std::string("Save file ") + pendingKeep.finding + ", kept at " + *kept);
    pendingKeep.forget(path);
    return true;
}

} // namespace

std::string SaveSystem::savePath() { return engine::Storage::persistentDataPath() + saveFileName; }

FileWriteError SaveSystem::writeTo(const std::string& path, const PlayerData& data) {
    static std::vector<uint8_t> stream;
    writeStream(data, stream);
    return replaceFileAtomically(path, stream);
}

void SaveSystem::SaveGame(const PlayerData& data) {
    static std::vector<uint8_t> stream;
    const std::string path = savePath();
    writeStream(data, stream);
    if (lastWrite.holds(path, stream)) return;
    const FileWriteError result =
        keepUnreadableFile(path) ? replaceFileAtomically(path, stream) : FileWriteError::keepAside;
    if (result == FileWriteError::none) lastWrite.remember(path, stream);
    reportSaveResult(result, path);
}

std::string SaveSystem::unreadablePath(const std::string& path, int copy) {
    std::string name = path + unreadableSuffix;
    if (copy > 0) name += "." + std::to_string(copy);
    return name;
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    const std::string path = savePath();
    // What is there now is what counts, whatever this app wrote before.
    lastWrite.forget();
    pendingKeep.forget(path);
    std::vector<uint8_t> bytes;
    const FileReadError error = readFileBytes(path, maxFileBytes, bytes);
    if (error == FileReadError::missing) {
        engine::Log::error("Save file not found " + path);
        return std::nullopt;
    }
    PlayerData record;
    RecordCoverage coverage = RecordCoverage::whole;
    if (error != FileReadError::none || parseStream(bytes, record, coverage) != StreamError::none) {
        pendingKeep = {path, "unreadable"};
        return std::nullopt;
    }
    if (coverage == RecordCoverage::part) pendingKeep = {path, "read in part"};
    return record;
}
