#pragma once
#include <optional>
#include <string>
#include <vector>

namespace sim {

/// The options an app shares with the headless runner.
struct Options {
    std::string dataDir;            ///< empty: a new temporary directory
    std::optional<unsigned long long> seed;
    int day = 0;                    ///< local day of the month; 0 for today
    int startScene = 0;
    std::string scriptPath;         ///< "-" for standard input; empty for none
    double maxSeconds = -1;         ///< negative: no limit
    bool temporaryDataDir = false;  ///< the data directory was made for this run and goes with it
};

/// Parses the shared options; arguments it does not know are returned in `rest` for the app.
/// Returns an error message for a malformed option.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& options,
                                        std::vector<std::string>& rest);

/// The options' help text.
const char* optionsHelp();

/// Prepares the process for the options: data directory (made if needed), seed, day.
/// Returns an error message if the data directory cannot be made.
std::optional<std::string> applyOptions(Options& options);

/// The script's text, from a file or standard input.
std::optional<std::string> readScript(const std::string& path);

} // namespace sim
