#pragma once
#include "tools/sim/RunStats.h"
#include "tools/sim/report/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace report {

/// What a report plays, the same in every process that plays a part of it: its runs follow from this alone.
struct Plan {
    uint64_t firstSeed = 1;
    int runs = 1; ///< runs at each skill
    std::vector<int> skills;
    bool revive = true;
    int buffs = -1; ///< held count of each buff at every run's start; negative: a new player's
    /// Seconds of play after which a run still going is ended, as an empty health bar ends it: the
    /// unhindered autopilot with some pets would otherwise play for days.
    int limitSeconds = 2 * 3600;
    bool operator==(const Plan&) const = default;
};

/// One run of a report: a new player's progress with a loadout and a seed given by the run's index, so
/// that whichever process plays it, it plays the same. Every skill plays the same runs, so that their
/// differences are the skill's and not the seeds'.
struct PlannedRun {
    int skill = 0;
    int index = 0; ///< 0 to runs-1
    uint64_t seed = 0;
    int pet = 1, scythe = 1, theme = 1;
};

/// Every run of the plan, skill by skill and index by index.
std::vector<PlannedRun> plannedRuns(const Plan& plan);
/// Slice `shard` (1 to shards) of the runs: every shards-th run, so that each slice holds as many long
/// runs of the high skills as the next.
std::vector<PlannedRun> sliceOf(const std::vector<PlannedRun>& runs, int shard, int shards);

/// A run as played.
struct PlayedRun {
    PlannedRun planned;
    sim::RunRecord record;
    bool cut = false; ///< still going at the plan's limit, and ended there
};

/// The plan as the first line of a slice's runs.
std::string planLine(const Plan& plan);
/// The plan of such a line; none for another.
std::optional<Plan> planOf(const Json& line);
/// One played run as a line of its own.
std::string runLine(const PlayedRun& run);
/// The run of such a line; none for another.
std::optional<PlayedRun> runOf(const Json& line);

/// What a directory's runs file holds.
struct Slice {
    Plan plan;
    std::vector<PlayedRun> runs;
};
/// The name of the runs file in a report's or a slice's directory.
inline constexpr const char* kRunsFile = "runs.jsonl";
/// The runs file of a directory; why not, for one that is missing or malformed.
std::optional<std::string> readSlice(const std::string& dir, Slice& into);
/// Writes the runs file of a directory; false when it cannot.
bool writeSlice(const std::string& dir, const Plan& plan, const std::vector<PlayedRun>& runs);

} // namespace report
