/*
 * Turns command-line words into an Options, then prepares the process from them. One table holds
 * each shared option's name, help text and a function that stores its value; the help and the
 * parser both walk that table, so an entry added there serves both. Parsing only fills the struct.
 * Applying comes after it: it claims the data directory, seeds the generator and sets the day, and
 * writes back into the options whatever it had to choose itself, so that later readers see the
 * values in use.
 */
#include "app/Options.h"

#include "platform/LocalDate.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "progress/SceneIndex.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace app {
namespace {

// The whole text must be the number: from_chars has to succeed and to stop exactly at the end.
// "12x", an empty text and " 5" all fail, as does a number too large for T. A failure can still
// have changed value, since "12x" stores 12 before the leftover is noticed.
template <class T> bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

using Error = std::optional<std::string>;

/// A whole number within [low, high] into field, or why not.
template <class T> Error number(const std::string& v, T& field, T low, T high, const char* name, const char* wanted) {
    // The field is written before its range is checked, so "--day 40" leaves 40 in it and returns
    // the message. parseWith stops at that first error, and the options are not meant for use
    // after one.
    if (parseNumber(v, field) && field >= low && field <= high) return std::nullopt;
    return std::string(name) + " needs " + wanted + ", got '" + v + "'";
}

// The upper bound for options that have only a lower limit, since number() takes both ends.
constexpr int kMost = std::numeric_limits<int>::max();

// The shared options, in the order of their help (the README lists them as it prints them).
constexpr Option<Options> kOptions[] = {
    {"--data-dir", "DIR", "persistent data directory (default: a new temporary one, removed at exit)",
     [](const std::string& v, Options& o) -> Error {
         o.dataDir = v;
         return std::nullopt;
     }},
    {"--seed", "N", "seed of the random generator",
     [](const std::string& v, Options& o) -> Error {
         // Parsed into a local first, so that the optional seed is set only by a valid number. The
         // type is unsigned, which makes from_chars refuse "-1" too.
         unsigned long long seed = 0;
         if (!parseNumber(v, seed)) return "--seed needs a whole number, got '" + v + "'";
         o.seed = seed;
         return std::nullopt;
     }},
    {"--day", "D", "local day of the month (1 to 31)",
     [](const std::string& v, Options& o) {
         return number(v, o.day, 1, 31, "--day", "a day of the month from 1 to 31");
     }},
    {"--start-scene", "N",
     "0 start-up (default), 1 hub, 2 run (first what the start-up scene makes: the\n"
     "progress state and the SDKs' set-up; the run starts as a play button leaves it)",
     [](const std::string& v, Options& o) {
         // The scene constants give the accepted range, while the message spells the numbers out;
         // a change to the scenes has to touch both, and the help.
         return number(v, o.startScene, int(scenes::kStartup), int(scenes::kRun), "--start-scene", "0, 1 or 2");
     }},
    {"--script", "FILE", "play a script ('-' for standard input)",
     [](const std::string& v, Options& o) -> Error {
         o.scriptPath = v;
         return std::nullopt;
     }},
    {"--max-seconds", "S", "stop after S seconds of game time",
     [](const std::string& v, Options& o) -> Error {
         // A negative limit is refused because Options uses negative values for "no limit".
         if (!parseNumber(v, o.maxSeconds) || o.maxSeconds < 0)
             return "--max-seconds needs a number of seconds, got '" + v + "'";
         return std::nullopt;
     }},
    {"--tutorial-done", "", "mark the tutorial completed once the progress is loaded",
     [](const std::string&, Options& o) -> Error {
         o.tutorialDone = true;
         return std::nullopt;
     }},
    {"--record", "FILE", "record the session (its start and every input) into FILE, to be replayed",
     [](const std::string& v, Options& o) -> Error {
         o.recordPath = v;
         return std::nullopt;
     }},
    {"--replay", "FILE",
     "play a recorded session frame for frame, to where it ended (in a new temporary\n"
     "data directory), writing each of its runs; fails naming the first frame whose\n"
     "state departs from the recording",
     [](const std::string& v, Options& o) -> Error {
         o.replayPath = v;
         return std::nullopt;
     }},
    {"--bot", "", "the autopilot plays runs (instead of a script), starting in the run scene",
     [](const std::string&, Options& o) -> Error {
         o.bot.enabled = true;
         return std::nullopt;
     }},
    {"--runs", "N", "runs for the autopilot to play, one after another through try-again (default 1)",
     [](const std::string& v, Options& o) {
         return number(v, o.bot.runs, 1, kMost, "--runs", "a number of runs of 1 or more");
     }},
    {"--revive", "yes|no", "whether it watches the advertisement of the revive offer (default yes)",
     [](const std::string& v, Options& o) -> Error {
         if (v != "yes" && v != "no") return "--revive needs yes or no, got '" + v + "'";
         // Only the two words get this far, so whatever is not "yes" here is "no".
         o.bot.revive = v == "yes";
         return std::nullopt;
     }},
    {"--json", "",
     "one JSON object per run, then one of totals (a script's or a replay's runs: one\n"
     "per run, no totals)",
     [](const std::string&, Options& o) -> Error {
         o.bot.json = true;
         return std::nullopt;
     }},
    {"--pet", "N", "equip pet N (1 to 7) for its runs",
     [](const std::string& v, Options& o) { return number(v, o.bot.pet, 1, 7, "--pet", "a pet from 1 to 7"); }},
    {"--buffs", "N", "start holding N of each buff (the runs spend them)",
     [](const std::string& v, Options& o) {
         return number(v, o.bot.buffs, 0, kMost, "--buffs", "a count of 0 or more");
     }},
    {"--skill", "L[,L...]",
     "the autopilot's skill, 1 (a new player) to 10 (default: unhindered); a report\n"
     "plays its runs at each level of the list (default 1,4,7,10)",
     [](const std::string& v, Options& o) -> Error {
         // A repeated --skill replaces the earlier list instead of adding to it.
         o.bot.skills.clear();
         // Takes one level per turn. For "1,4" (size 3) the first item ends at 1, the second
         // starts at 2 and ends at 3, then at becomes 4 and the loop stops. The <= lets an empty
         // last item in, so that "1," and an empty value are refused instead of passing unnoticed.
         for (std::size_t at = 0; at <= v.size();) {
             const std::size_t comma = std::min(v.find(',', at), v.size());
             int level = 0;
             // Only the success of number() counts here. Its own message would quote a single
             // item, so the one returned quotes the whole list.
             if (number(v.substr(at, comma - at), level, kLowestSkill, kHighestSkill, "--skill", ""))
                 return "--skill needs levels from " + std::to_string(kLowestSkill) + " to " +
                        std::to_string(kHighestSkill) + ", separated by commas, got '" + v + "'";
             o.bot.skills.push_back(level);
             at = comma + 1;
         }
         return std::nullopt;
     }},
    {"--report", "DIR", "write the balance report of the autopilot's runs (or of --merge's slices) into DIR",
     [](const std::string& v, Options& o) -> Error {
         o.report.dir = v;
         return std::nullopt;
     }},
    {"--jobs", "J", "processes that play the report's runs (default 1)",
     [](const std::string& v, Options& o) {
         return number(v, o.report.jobs, 1, 1024, "--jobs", "a number of processes from 1 to 1024");
     }},
    {"--shard", "K/N", "play only the K-th of N slices of the report's runs, and write its figures",
     [](const std::string& v, Options& o) -> Error {
         // For "2/8" the slash is at 1, which gives shard 2 of 8. A second slash stays in the
         // right-hand part and makes its parsing fail.
         const std::size_t slash = v.find('/');
         const Error bad = "--shard needs K/N with 1 <= K <= N, got '" + v + "'";
         if (slash == std::string::npos || !parseNumber(v.substr(0, slash), o.report.shard) ||
             !parseNumber(v.substr(slash + 1), o.report.shards) || o.report.shard < 1 ||
             o.report.shard > o.report.shards)
             return bad;
         return std::nullopt;
     }},
    {"--merge", "DIR...", "make one report (--report) of the slices written into these directories",
     [](const std::string& v, Options& o) -> Error {
         // Takes just one directory and may be repeated; parseOptions adds the words that follow.
         o.report.merge.push_back(v);
         return std::nullopt;
     }},
    {"--compare", "OLD_DIR", "say what changed in the report since the one in OLD_DIR, beyond the noise",
     [](const std::string& v, Options& o) -> Error {
         o.report.compare = v;
         return std::nullopt;
     }},
};

} // namespace

// The template argument is spelled out because an array converts to a span only when T need not be
// deduced.
std::string optionsHelp() { return helpOf<Options>(kOptions); }

// For "--merge a b c" the table walk gives a to the option and leaves b and c in rest; the second
// step moves them, so merge holds a, b, c and rest is empty. Plain words that stood before --merge
// are moved as well.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& options,
                                        std::vector<std::string>& rest) {
    if (auto error = parseWith<Options>(kOptions, args, options, rest)) return error;
    // The slices to merge are usually a shell's expansion of one pattern: every word after the first that
    // is no option belongs to them.
    if (!options.report.merge.empty())
        std::erase_if(rest, [&](const std::string& word) {
            // Words with a leading dash stay in rest, so the caller still sees unknown options.
            if (word.starts_with("-")) return false;
            options.report.merge.push_back(word);
            return true;
        });
    return std::nullopt;
}

// The steps run from the one that can fail to those that cannot: when the directory is refused,
// the generator and the day are still untouched.
std::optional<SetUpError> applyOptions(Options& options) {
    std::error_code error;
    if (options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path(error) / "duskvale-XXXXXX").string();
        // mkdtemp creates the directory and overwrites the six X's in place, so pattern must be a
        // writable string and holds the real name afterwards.
        if (!mkdtemp(pattern.data())) return SetUpError{"cannot make a temporary data directory"};
        options.dataDir = pattern;
        // A directory given with --data-dir does not get this mark, which would have it go with
        // the run.
        options.temporaryDataDir = true;
    }
    // Two games on one directory would each write their own copy of the progress over the other's.
    if (const auto refusal = engine::Storage::claimPersistentDataPath(options.dataDir)) {
        // This refusal alone sets dataDirInUse, so that a caller can tell a second running game
        // from an unusable directory.
        if (*refusal == engine::ClaimRefusal::InUse)
            return SetUpError{"another Duskvale is already running on this data directory (" + options.dataDir +
                                  "); this one does not start, so that neither overwrites the other's progress",
                              true};
        return SetUpError{"cannot use data directory '" + options.dataDir + "'"};
    }
    // A seed of the clock's is kept with the options, so that a recording of the session holds it.
    if (!options.seed)
        options.seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::seed(*options.seed);
    // The skill's randomness starts from the same number, so one seed settles both.
    options.bot.skillSeed = *options.seed;
    // Without --day this passes 0, which stands for today.
    engine::LocalDate::setDayOfMonth(options.day);
    return std::nullopt;
}

} // namespace app
