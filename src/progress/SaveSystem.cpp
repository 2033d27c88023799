#include "progress/SaveSystem.h"

#include "platform/Log.h"
#include "platform/Storage.h"
#include "progress/FileBytes.h"
#include "progress/SaveStream.h"
#include "progress/SaveWriter.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace {

constexpr const char* saveFileName = "/game.final1";

// A lasting failure (full disk, read-only directory) would otherwise fill the log with every change.
std::array<bool, std::size_t(FileWriteError::keepAside) + 1> reportedFailures{};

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

std::function<engine::FileError()>& problemSource() {
    static std::function<engine::FileError()> source;
    return source;
}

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
    takeOutcome();
    const std::string path = savePath();
    writeStream(data, stream);
    if (lastWrite.holds(path, stream)) {
        if (++unchangedSaves % kStepsBetweenLooks == 0) writer().look();
        return;
    }
    unchangedSaves = 0;
    // Nothing is written over a file not yet kept: the next change tries again.
    if (!keepUnreadableFile(path)) {
        reportSaveResult({FileWriteError::keepAside, engine::FileError::other}, path);
        return;
    }
    writer().submit(path, stream);
    // Handed over counts as written: a failure is tried again by the writer, and by the next change.
    lastWrite.remember(path, stream);
}

void SaveSystem::waitForWrites() {
    if (writerSlot()) writerSlot()->wait();
    takeOutcome();
}

engine::FileError SaveSystem::problem() {
    if (problemSource()) return problemSource()();
    return writerProblem();
}

engine::FileError SaveSystem::writerProblem() {
    takeOutcome();
    return saveProblem;
}

void SaveSystem::setProblemSource(std::function<engine::FileError()> source) { problemSource() = std::move(source); }

void SaveSystem::useFileOps(engine::FileOps& ops) {
    waitForWrites();
    writerSlot().reset();
    fileOps = &ops;
    lastWrite.forget();
}

std::string SaveSystem::unreadablePath(const std::string& path, int copy) {
    std::string name = path + unreadableSuffix;
    if (copy > 0) {
        // Appended piece by piece: GCC 12 at -O3 takes "." + to_string for an overlapping copy.
        name += '.';
        name += std::to_string(copy);
    }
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
