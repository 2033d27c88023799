#include "progress/SaveSystem.h"

#include "platform/Log.h"
#include "platform/Storage.h"
#include "progress/FileBytes.h"
#include "progress/SaveStream.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr const char* saveFileName = "/game.final1";

// The hub saves on every physics step; a lasting failure (full disk, read-only directory) would
// otherwise fill the log fifty times a second.
std::array<bool, std::size_t(FileWriteError::rename) + 1> reportedFailures{};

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

/// A save file that was there but could not be read, waiting to be kept before it is replaced.
std::string unreadableFile;

/// Moves the file that failed to read aside, once, before the first save replaces it: with the start
/// values loaded in its place, that save would otherwise overwrite the player's only copy.
void keepUnreadableFile(const std::string& path) {
    if (unreadableFile != path) return;
    unreadableFile.clear();
    const std::string kept = SaveSystem::unreadablePath(path);
    std::error_code error;
    if (std::filesystem::exists(kept, error) || error) {
        engine::Log::error("Save file unreadable, replaced; an earlier one is kept at " + kept);
        return;
    }
    if (std::rename(path.c_str(), kept.c_str()) != 0) {
        engine::Log::error("Save file unreadable, and it cannot be kept at " + kept);
        return;
    }
    engine::Log::error("Save file unreadable, kept at " + kept);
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
    keepUnreadableFile(path);
    const FileWriteError result = replaceFileAtomically(path, stream);
    if (result == FileWriteError::none) lastWrite.remember(path, stream);
    reportSaveResult(result, path);
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    const std::string path = savePath();
    // What is there now is what counts, whatever this app wrote before.
    lastWrite.forget();
    std::vector<uint8_t> bytes;
    const FileReadError error = readFileBytes(path, maxFileBytes, bytes);
    if (error == FileReadError::missing) engine::Log::error("Save file not found " + path);
    std::optional<PlayerData> record = error == FileReadError::none ? readStream(bytes) : std::nullopt;
    if (record || error == FileReadError::missing) {
        if (unreadableFile == path) unreadableFile.clear();
    } else {
        unreadableFile = path;
    }
    return record;
}
