#include "app/Options.h"

#include "platform/LocalDate.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "progress/SceneIndex.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace app {
namespace {

template <class T>
bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

} // namespace

const char* optionsHelp() {
    return "  --data-dir DIR     persistent data directory (default: a new temporary one)\n"
           "  --seed N           seed of the random generator\n"
           "  --day D            local day of the month (1 to 31)\n"
           "  --start-scene N    0 start-up (default), 1 hub, 2 run\n"
           "  --script FILE      play a script ('-' for standard input)\n"
           "  --max-seconds S    stop after S seconds of game time\n"
           "  --tutorial-done    mark the tutorial completed once the progress is loaded\n"
           "  --bot              the autopilot plays runs, starting in the run scene\n"
           "  --runs N           runs for the autopilot to play (default 1)\n"
           "  --revive yes|no    whether it takes the revive offer (default yes)\n"
           "  --json             one JSON object per run, then the totals\n"
           "  --pet N            equip pet N (1 to 7) for the autopilot's runs\n"
           "  --buffs N          start the autopilot holding N of each buff (its runs spend them)\n";
}

std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& options,
                                        std::vector<std::string>& rest) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--tutorial-done") {
            options.tutorialDone = true;
            continue;
        }
        if (a == "--bot" || a == "--json") {
            (a == "--bot" ? options.bot.enabled : options.bot.json) = true;
            continue;
        }
        const bool takesValue = a == "--data-dir" || a == "--seed" || a == "--day" || a == "--start-scene" ||
                                a == "--script" || a == "--max-seconds" || a == "--runs" || a == "--revive" ||
                                a == "--pet" || a == "--buffs";
        if (!takesValue) {
            rest.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) return a + " needs a value";
        const std::string& v = args[++i];
        if (a == "--data-dir") {
            options.dataDir = v;
        } else if (a == "--seed") {
            unsigned long long seed = 0;
            if (!parseNumber(v, seed)) return "--seed needs a whole number, got '" + v + "'";
            options.seed = seed;
        } else if (a == "--day") {
            if (!parseNumber(v, options.day) || options.day < 1 || options.day > 31)
                return "--day needs a day of the month from 1 to 31, got '" + v + "'";
        } else if (a == "--start-scene") {
            if (!parseNumber(v, options.startScene) || options.startScene < scenes::kStartup ||
                options.startScene > scenes::kRun)
                return "--start-scene needs 0, 1 or 2, got '" + v + "'";
        } else if (a == "--script") {
            options.scriptPath = v;
        } else if (a == "--max-seconds") {
            if (!parseNumber(v, options.maxSeconds) || options.maxSeconds < 0)
                return "--max-seconds needs a number of seconds, got '" + v + "'";
        } else if (a == "--runs") {
            if (!parseNumber(v, options.bot.runs) || options.bot.runs < 1)
                return "--runs needs a number of runs of 1 or more, got '" + v + "'";
        } else if (a == "--revive") {
            if (v != "yes" && v != "no") return "--revive needs yes or no, got '" + v + "'";
            options.bot.revive = v == "yes";
        } else if (a == "--pet") {
            if (!parseNumber(v, options.bot.pet) || options.bot.pet < 1 || options.bot.pet > 7)
                return "--pet needs a pet from 1 to 7, got '" + v + "'";
        } else if (a == "--buffs") {
            if (!parseNumber(v, options.bot.buffs) || options.bot.buffs < 0)
                return "--buffs needs a count of 0 or more, got '" + v + "'";
        }
    }
    return std::nullopt;
}

std::optional<SetUpError> applyOptions(Options& options) {
    std::error_code error;
    if (options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path(error) / "duskvale-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return SetUpError{"cannot make a temporary data directory"};
        options.dataDir = pattern;
        options.temporaryDataDir = true;
    }
    // Two games on one directory would each write their own copy of the progress over the other's.
    if (const auto refusal = engine::Storage::claimPersistentDataPath(options.dataDir)) {
        if (*refusal == engine::ClaimRefusal::InUse)
            return SetUpError{"another Duskvale is already running on this data directory (" + options.dataDir +
                                  "); this one does not start, so that neither overwrites the other's progress",
                              true};
        return SetUpError{"cannot use data directory '" + options.dataDir + "'"};
    }
    const auto seed = options.seed.value_or(
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::seed(seed);
    engine::LocalDate::setDayOfMonth(options.day);
    return std::nullopt;
}

} // namespace app
