#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The platform log: every line goes to standard error and to "duskvale.log" in the persistent data
/// directory. Lines are also kept in memory so that tests and scripts can look for them.
class Log {
public:
    /// Writes an informational line.
    static void info(std::string_view line);
    /// Writes an error line.
    static void error(std::string_view line);

    /// Lines written since the last clear, oldest first, without their level prefix.
    static const std::vector<std::string>& lines();
    /// True when a line written since the last clear begins with prefix.
    static bool hasLineStartingWith(std::string_view prefix);
    /// Forgets the kept lines and closes the log file (the next line reopens it in the current directory).
    static void clear();
    /// Stops writing to standard error (for tools whose output is their standard error).
    static void setQuiet(bool quiet);
};

} // namespace engine
