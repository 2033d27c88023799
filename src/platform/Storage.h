#pragma once
#include <string>

namespace engine {

/// The app's persistent data directory: where the save file, the log and the settings live.
class Storage {
public:
    /// The directory, without a trailing slash. Created on first use.
    static const std::string& persistentDataPath();
    /// Sets the directory (the desktop build passes the per-user directory, the runner its option).
    static void setPersistentDataPath(std::string path);
    /// Whether an app has set the directory (until then it is the working directory, and the log
    /// writes no file).
    static bool isSet();
};

} // namespace engine
