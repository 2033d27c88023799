#include "progress/SaveSystem.h"

#include "platform/Log.h"
#include "platform/Storage.h"
#include "progress/FileBytes.h"
#include "progress/SaveStream.h"
#include "progress/SaveWriter.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

constexpr const char* saveFileName = "/game.final1";

// A lasting failure (full disk, read-only directory) would otherwise fill the log with every change.
std::array<bool, std::size_t(FileWriteError::syncFolder) + 1> reportedFailures{};

/// What stops the saves now, as the player is told it; none while they reach the disk.
engine::FileError saveProblem = engine::FileError::none;

void reportSaveResult(const FileWriteResult& result, const std::string& path) {
    saveProblem = result.ok() ? engine::FileError::none : result.cause;
    if (result.ok()) {
        reportedFailures.fill(false);
        return;
    }
    bool& reported = reportedFailures[std::size_t(result.step)];
    if (reported) return;
    reported = true;
    engine::Log::error(std::string("Save failed, ") + describeFileWriteError(result.step) + " (" +
                       engine::describeFileError(result.cause) + "): " + path);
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

/// Unchanged saves between two looks for a save file deleted from outside: one second of hub steps.
constexpr int kStepsBetweenLooks = 50;
int unchangedSaves = 0;

engine::FileOps* fileOps = &engine::systemFileOps();

/// The writer thread, made with the first save: a process that never saves (or forks before it
/// does) has none.
std::unique_ptr<SaveWriter>& writerSlot() {
    static std::unique_ptr<SaveWriter> writer;
    return writer;
}

SaveWriter& writer() {
    std::unique_ptr<SaveWriter>& slot = writerSlot();
    if (!slot) slot = std::make_unique<SaveWriter>(*fileOps);
    return *slot;
}

/// Logs and keeps what the writer's attempts since the last call came to. Runs on the main thread,
/// where the log lives.
void takeOutcome() {
    static uint64_t seen = 0;
    const std::unique_ptr<SaveWriter>& slot = writerSlot();
    if (!slot || slot->attempts() == seen) return;
    const SaveOutcome outcome = slot->outcome();
    seen = outcome.number;
    reportSaveResult(outcome.result, outcome.path);
}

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
    takeOutcome();
    const std::string path = savePath();
    writeStream(data, stream);
    if (lastWrite.holds(path, stream)) {
        if (++unchangedSaves % kStepsBetweenLooks == 0) writer().look();
        return;
    }
    unchangedSaves = 0;
    keepUnreadableFile(path);
    writer().submit(path, stream);
    // Handed over counts as written: a failure is tried again by the writer, and by the next change.
    lastWrite.remember(path, stream);
}

void SaveSystem::waitForWrites() {
    if (writerSlot()) writerSlot()->wait();
    takeOutcome();
}

engine::FileError SaveSystem::problem() {
    takeOutcome();
    return saveProblem;
}

void SaveSystem::useFileOps(engine::FileOps& ops) {
    waitForWrites();
    writerSlot().reset();
    fileOps = &ops;
    lastWrite.forget();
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
