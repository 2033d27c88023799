#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The autopilot's options: it plays runs one after another instead of a script.
struct BotOptions {
    bool enabled = false;
    int runs = 1;
    bool revive = true;     ///< take the revive offer or decline it
    bool json = false;      ///< one JSON object per run and one of totals
    int pet = 0;            ///< pet to equip (1 to 7); 0 keeps the progress's
    int buffs = -1;         ///< held count of each buff at the start (the runs spend them); negative keeps the progress's
};

/// The command line both programs take: how the app starts, and what the runner plays on it.
struct Options {
    std::string dataDir;            ///< empty: a new temporary directory
    std::optional<unsigned long long> seed;
    int day = 0;                    ///< local day of the month; 0 for today
    int startScene = 0;
    std::string scriptPath;         ///< "-" for standard input; empty for none
    double maxSeconds = -1;         ///< negative: no limit
    bool temporaryDataDir = false;  ///< the data directory was made for this run and goes with it
    bool tutorialDone = false;      ///< mark the tutorial completed once the progress is loaded
    BotOptions bot;
};

/// Parses the shared options; arguments it does not know are returned in `rest` for the app.
/// Returns an error message for a malformed option.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& options,
                                        std::vector<std::string>& rest);

/// The options' help text.
const char* optionsHelp();

/// Why the process could not be prepared for the options.
struct SetUpError {
    std::string message;
    bool dataDirInUse = false; ///< another game plays on the data directory: this one must not start
};

/// Prepares the process for the options: data directory (made if needed, and held for the rest of the
/// process against a second game), seed, day. Returns why not if the data directory cannot be made
/// or another game holds it; nothing has been written there then.
std::optional<SetUpError> applyOptions(Options& options);

} // namespace app
