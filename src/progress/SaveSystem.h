#pragma once
#include "progress/AtomicFile.h"
#include "progress/PlayerData.h"

#include <cstddef>
#include <optional>
#include <string>

/// Writes and reads the save file in the app's persistent data directory.
class SaveSystem {
public:
    /// Largest file taken as a save file; real ones are a little over a kilobyte.
    static constexpr std::size_t maxFileBytes = 1 << 20;

    /// Replaces the save file with data. A failure is logged once until a save succeeds again; the
    /// previous file then stays as it was.
    static void SaveGame(const PlayerData& data);

    /// The stored record, or nothing when there is no file (logged) or it holds no record.
    static std::optional<PlayerData> LoadPlayer();

    /// The save file's path: the persistent data directory followed by the file name.
    static std::string savePath();

    /// Replaces the file at path with the stream of data, the way SaveGame does, without logging.
    static FileWriteError writeTo(const std::string& path, const PlayerData& data);
};
