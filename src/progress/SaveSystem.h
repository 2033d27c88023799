#pragma once
#include "platform/FileOps.h"
#include "progress/AtomicFile.h"
#include "progress/PlayerData.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

/// Writes and reads the save file in the app's persistent data directory.
class SaveSystem {
public:
    /// Largest file taken as a save file; real ones are a little over a kilobyte.
    static constexpr std::size_t maxFileBytes = 1 << 20;

    /// What is added to the save file's path to name the copies kept of files that were not read whole.
    static constexpr const char* unreadableSuffix = ".unreadable";

    /// Hands data to the writer thread, which replaces the save file with it durably; the call does
    /// not wait for the disk. The hub calls it on every physics step: a stream equal to the last one
    /// handed over for that path is not written again, though once a second the writer looks whether
    /// the file has gone (or its write failed) and writes it again then. A failure is logged once
    /// until a save succeeds again (see problem); the previous file stays as it was. The first save
    /// over a file that LoadPlayer could not read whole first moves that file aside (see
    /// unreadablePath), so that a damaged save is never lost to the values loaded in its place; while
    /// it cannot be moved, nothing is written and the save fails.
    static void SaveGame(const PlayerData& data);

    /// Returns once every save handed over has been written or has failed. The hub's end and the
    /// app's end wait here, so that leaving loses nothing.
    static void waitForWrites();

    /// Why the saves do not reach the disk now, as the game is told it: the writer's latest outcome, or
    /// what the source set below gives.
    static engine::FileError problem();
    /// Why the saves do not reach the disk now (the writer's latest attempt's cause), or none.
    static engine::FileError writerProblem();
    /// What problem() tells from now on; empty for the writer's outcome again. The writer's thread
    /// finishes when the disk lets it: a recorded session is told its outcome at frame boundaries,
    /// and a replay what the recording noted there.
    static void setProblemSource(std::function<engine::FileError()> source);

    /// Makes the writer use ops from now on, after the writes still waiting (for tests, which stand
    /// in for the disk); the next save writes in full.
    static void useFileOps(engine::FileOps& ops);

    /// The stored record, or nothing when there is no file (logged) or it holds no record. A record
    /// that lacks some fields is returned with those at their start values. A file that is there but
    /// holds no record, holds one only in part or is no regular file (a directory, a named pipe) is
    /// remembered for the next SaveGame.
    static std::optional<PlayerData> LoadPlayer();

    /// The save file's path: the persistent data directory followed by the file name.
    static std::string savePath();

    /// The name of the copy-th file kept aside from path: path + unreadableSuffix for copy 0, then
    /// with ".1", ".2", ... after it. Each file kept takes the first free name, so none replaces another.
    static std::string unreadablePath(const std::string& path, int copy = 0);

    /// Replaces the file at path with the stream of data, the way SaveGame does, without logging.
    static FileWriteError writeTo(const std::string& path, const PlayerData& data);
};
