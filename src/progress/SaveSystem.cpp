#include "progress/SaveSystem.h"

#include "platform/Log.h"
#include "platform/Storage.h"
#include "progress/FileBytes.h"
#include "progress/SaveStream.h"

#include <array>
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

} // namespace

std::string SaveSystem::savePath() { return engine::Storage::persistentDataPath() + saveFileName; }

FileWriteError SaveSystem::writeTo(const std::string& path, const PlayerData& data) {
    static std::vector<uint8_t> stream;
    writeStream(data, stream);
    return replaceFileAtomically(path, stream);
}

void SaveSystem::SaveGame(const PlayerData& data) {
    const std::string path = savePath();
    reportSaveResult(writeTo(path, data), path);
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    const std::string path = savePath();
    std::vector<uint8_t> bytes;
    const FileReadError error = readFileBytes(path, maxFileBytes, bytes);
    if (error == FileReadError::missing) engine::Log::error("Save file not found " + path);
    if (error != FileReadError::none) return std::nullopt;
    return readStream(bytes);
}
