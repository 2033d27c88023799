#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// The autopilot's skill levels: the lowest plays like a new player, the highest (the default) is the
/// unhindered autopilot.
inline constexpr int kLowestSkill = 1;
inline constexpr int kHighestSkill = 10;
/// The levels a report plays at unless told (the help of --skill names them): a new player's, two
/// between and the autopilot's own.
inline constexpr int kReportSkills[] = {1, 4, 7, 10};

/// The autopilot's options: it plays runs one after another instead of a script.
struct BotOptions {
    bool enabled = false;
    int runs = 1;
    bool revive = true; ///< take the revive offer or decline it
    bool json = false;  ///< one JSON object per run and one of totals
    int pet = 0;        ///< pet to equip (1 to 7); 0 keeps the progress's
    int buffs = -1;     ///< held count of each buff at the start (the runs spend them); negative keeps the progress's
    /// Skill levels: one for the autopilot's runs (none: kHighestSkill); a report plays at each.
    std::vector<int> skills;
    uint64_t skillSeed = 0; ///< seed of the skill's own randomness (the finger's wander)
    int scythe = 0;         ///< scythe to equip (1 to 7); 0 keeps the progress's
    int theme = 0;          ///< theme to play (1 to 4); 0 keeps the progress's
};

/// The balance report: runs played over processes or slices, and the pages made of them.
struct ReportOptions {
    std::string dir;                ///< where the report goes; empty for none
    int jobs = 1;                   ///< processes that play its runs
    int shard = 0, shards = 0;      ///< play only slice `shard` (1 to shards) of the runs; 0 for all
    std::vector<std::string> merge; ///< slices' directories to make one report of
    std::string compare;            ///< an earlier report to compare with; empty for none
};

/// The command line both programs take: how the app starts, and what the runner plays on it.
struct Options {
    std::string dataDir; ///< empty: a new temporary directory
    std::optional<unsigned long long> seed;
    int day = 0; ///< local day of the month; 0 for today
    int startScene = 0;
    std::string scriptPath;        ///< "-" for standard input; empty for none
    double maxSeconds = -1;        ///< negative: no limit
    bool temporaryDataDir = false; ///< the data directory was made for this run and goes with it
    bool tutorialDone = false;     ///< mark the tutorial completed once the progress is loaded
    std::string recordPath;        ///< record the session into this file; empty for none
    std::string replayPath;        ///< play this recorded session instead; empty for none
    BotOptions bot;
    ReportOptions report;
};

/// One option of a command line: its name, what it does and how it takes its value into T. A program's
/// options are one table of these, from which both its help and its parsing come.
template <class T> struct Option {
    std::string_view name;  ///< "--seed"
    std::string_view value; ///< how the help names its value ("N"); empty for a switch that takes none
    std::string_view help;  ///< lines after the first stand under the first in the help
    /// Takes the value (empty for a switch) into the options; why not, for a malformed one.
    std::optional<std::string> (*take)(const std::string& value, T& into);
};

/// The help of a table of options, one option a line (or more), names and values in a column.
template <class T> std::string helpOf(std::span<const Option<T>> table) {
    constexpr std::size_t kIndent = 2, kColumn = 19;
    std::string help;
    for (const Option<T>& option : table) {
        std::string head(option.name);
        if (!option.value.empty()) head.append(" ").append(option.value);
        help.append(kIndent, ' ').append(head).append(kColumn - std::min(head.size(), kColumn - 1), ' ');
        for (const char c : option.help) {
            help.push_back(c);
            if (c == '\n') help.append(kIndent + kColumn, ' ');
        }
        help.push_back('\n');
    }
    return help;
}

/// Takes the options of the table out of args into `into`; the arguments it does not know, in order,
/// go to `rest`. Returns an error message for a malformed option.
template <class T>
std::optional<std::string> parseWith(std::span<const Option<T>> table, const std::vector<std::string>& args, T& into,
                                     std::vector<std::string>& rest) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option<T>* option = nullptr;
        for (const Option<T>& o : table)
            if (o.name == args[i]) option = &o;
        if (!option) {
            rest.push_back(args[i]);
            continue;
        }
        if (!option->value.empty() && i + 1 >= args.size()) return args[i] + " needs a value";
        const std::string value = option->value.empty() ? std::string() : args[++i];
        if (auto error = option->take(value, into)) return error;
    }
    return std::nullopt;
}

/// Parses the shared options; arguments it does not know are returned in `rest` for the app.
/// Returns an error message for a malformed option.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& options,
                                        std::vector<std::string>& rest);

/// The shared options' help text.
std::string optionsHelp();

/// Why the process could not be prepared for the options.
struct SetUpError {
    std::string message;
    bool dataDirInUse = false; ///< another game plays on the data directory: this one must not start
};

/// Prepares the process for the options: data directory (made if needed, and held for the rest of the
/// process against a second game), seed (one of the clock's when none is given, kept in the options),
/// day. Returns why not if the data directory cannot be made
/// or another game holds it; nothing has been written there then.
std::optional<SetUpError> applyOptions(Options& options);

} // namespace app
