#pragma once
#include <optional>
#include <string>

namespace engine {

/// Why a data directory was not claimed.
enum class ClaimRefusal {
    NotADirectory, ///< it cannot be made, or something else stands in its place
    InUse          ///< another game holds its lock
};

/// The app's persistent data directory: where the save file, the log and the settings live.
class Storage {
public:
    /// The directory, without a trailing slash. Created on first use.
    static const std::string& persistentDataPath();
    /// Sets the directory (the desktop build passes the per-user directory, the runner its option).
    static void setPersistentDataPath(std::string path);
    /// For a game: makes the directory and takes its lock (see DataLock) for the rest of the process,
    /// and only then makes it the data directory, so that a game refused its directory writes nothing
    /// there, not even a log line. A directory whose lock file cannot be made (read-only, say) is used
    /// unlocked: a second game could not write there either.
    static std::optional<ClaimRefusal> claimPersistentDataPath(std::string path);
    /// Whether an app has set the directory (until then it is the working directory, and the log
    /// writes no file).
    static bool isSet();
};

} // namespace engine
