#include "tools/sim/BalanceReport.h"
#include "tools/sim/report/Compare.h"
#include "tools/sim/report/Figures.h"
#include "tools/sim/report/Page.h"
#include "tools/sim/report/PlayRuns.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

extern char** environ;

namespace report {
namespace {

namespace fs = std::filesystem;

Plan planOf(const app::Options& options) {
    Plan plan;
    plan.firstSeed = options.seed.value_or(1);
    plan.runs = options.bot.runs;
    plan.skills = options.bot.skills;
    if (plan.skills.empty()) plan.skills.assign(std::begin(app::kReportSkills), std::end(app::kReportSkills));
    plan.revive = options.bot.revive;
    plan.buffs = options.bot.buffs;
    return plan;
}

bool writeText(const fs::path& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    return bool(file.flush());
}

std::optional<std::string> readText(const fs::path& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

double gameSeconds(const std::vector<PlayedRun>& runs) {
    double total = 0;
    for (const PlayedRun& r : runs)
        total += r.record.seconds;
    return total;
}

/// What changed since the report in `olderDir`; empty, after saying why, when it cannot be read.
std::string comparison(const std::string& olderDir, const Json& figures) {
    const auto text = readText(fs::path(olderDir) / kFiguresFile);
    const auto older = text ? parse(*text) : std::nullopt;
    if (!older) {
        std::cerr << "duskvale-sim: cannot read the figures of " << olderDir << "\n";
        return {};
    }
    return compare(*older, figures);
}

int writeReport(const std::string& dir, const Plan& plan, const std::vector<PlayedRun>& runs,
                const std::string& compareWith, std::ostream& out) {
    std::vector<PlayedRun> sorted = runs;
    std::sort(sorted.begin(), sorted.end(), [](const PlayedRun& a, const PlayedRun& b) {
        return std::pair(a.planned.skill, a.planned.index) < std::pair(b.planned.skill, b.planned.index);
    });
    const Json figures = figuresOf(plan, sorted);
    const std::string changes = compareWith.empty() ? "" : comparison(compareWith, figures);
    if (!writeSlice(dir, plan, sorted) || !writeText(fs::path(dir) / kFiguresFile, write(figures, true) + "\n") ||
        !writeText(fs::path(dir) / "index.html", pageOf(figures, changes))) {
        std::cerr << "duskvale-sim: cannot write the report into " << dir << "\n";
        return 1;
    }
    if (!changes.empty()) out << changes;
    out << "report: " << (fs::path(dir) / "index.html").string() << "\n";
    return 0;
}

/// The slices of the directories, as one plan and all its runs; why not, where they do not make one.
std::optional<std::string> gather(const std::vector<std::string>& dirs, Plan& plan, std::vector<PlayedRun>& runs) {
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < dirs.size(); ++i) {
        Slice slice;
        if (auto error = readSlice(dirs[i], slice)) return error;
        if (i == 0) plan = slice.plan;
        if (!(slice.plan == plan)) return dirs[i] + " holds runs of another plan than " + dirs[0];
        for (const PlayedRun& r : slice.runs) {
            if (!seen.insert({r.planned.skill, r.planned.index}).second)
                return dirs[i] + " holds a run that another slice holds as well";
            runs.push_back(r);
        }
    }
    const size_t expected = plannedRuns(plan).size();
    if (runs.size() != expected)
        return "the slices hold " + std::to_string(runs.size()) + " of the plan's " + std::to_string(expected) +
               " runs: a slice is missing";
    return std::nullopt;
}

/// The command line of a worker that plays slice `shard` of `shards` into `dir`.
std::vector<std::string> workerArgs(const app::Options& options, const Plan& plan, int shard, int shards,
                                    const std::string& dir) {
    std::string skills;
    for (const int s : plan.skills) {
        if (!skills.empty()) skills += ',';
        skills += std::to_string(s);
    }
    std::vector<std::string> args{"duskvale-sim", "--bot",
                                  "--runs",       std::to_string(plan.runs),
                                  "--seed",       std::to_string(plan.firstSeed),
                                  "--skill",      skills,
                                  "--revive",     plan.revive ? "yes" : "no",
                                  "--shard",      std::to_string(shard) + "/" + std::to_string(shards),
                                  "--report",     dir};
    if (plan.buffs >= 0) args.insert(args.end(), {"--buffs", std::to_string(plan.buffs)});
    if (options.day > 0) args.insert(args.end(), {"--day", std::to_string(options.day)});
    return args;
}

/// Starts this program again with the arguments, its standard output silenced; 0 when it cannot.
pid_t spawnSelf(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : 0;
}

/// Slices per process: run lengths are heavy-tailed (an unhindered run may last hours), so the runs
/// are cut sixteen times finer than the processes, and the next slice goes to whichever process is
/// free first: the last slices to end then hold up the others for a sixteenth of a share at most.
constexpr int kSlicesPerJob = 16;

/// The slices, 1 to slices, in the order they are handed out: those likely to take longest first (a
/// run lasts longer the higher its skill, steeply), so that the slices left for the end are short ones
/// and no process plays a long slice alone while the others stand idle.
std::vector<int> longestFirst(const std::vector<PlannedRun>& runs, int slices) {
    std::vector<double> cost(size_t(slices) + 1, 0);
    for (int k = 1; k <= slices; ++k)
        for (const PlannedRun& run : sliceOf(runs, k, slices))
            cost[size_t(k)] += std::pow(2.0, run.skill);
    std::vector<int> order(static_cast<size_t>(slices));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return cost[size_t(a)] > cost[size_t(b)]; });
    return order;
}

/// Waits for one of the workers to end; false if it failed.
bool reap(std::vector<pid_t>& running) {
    int status = 0;
    const pid_t pid = wait(&status);
    std::erase(running, pid);
    return pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Plays the plan's slices in at most `jobs` processes of this program at once, each slice into a
/// directory of its own.
std::optional<std::string> playInJobs(const app::Options& options, const Plan& plan, int jobs,
                                      std::vector<PlayedRun>& runs) {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "duskvale-jobs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "cannot make a directory for the jobs' slices";
    const std::vector<PlannedRun> planned = plannedRuns(plan);
    const int slices = int(std::min<size_t>(planned.size(), size_t(kSlicesPerJob * jobs)));
    std::vector<std::string> dirs;
    std::vector<pid_t> running;
    bool failed = false;
    for (const int k : longestFirst(planned, slices)) {
        if (failed) break;
        if (int(running.size()) >= jobs) failed = !reap(running);
        dirs.push_back((fs::path(pattern) / std::to_string(k)).string());
        if (const pid_t pid = spawnSelf(workerArgs(options, plan, k, slices, dirs.back())))
            running.push_back(pid);
        else
            failed = true;
    }
    while (!running.empty())
        failed = !reap(running) || failed;
    Plan gathered;
    std::optional<std::string> failure =
        failed ? std::optional<std::string>("a job did not finish its slice") : gather(dirs, gathered, runs);
    fs::remove_all(pattern, error);
    return failure;
}

void sayPace(std::ostream& out, const std::vector<PlayedRun>& runs, std::chrono::steady_clock::time_point start,
             int jobs) {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double game = gameSeconds(runs);
    char text[200];
    std::snprintf(text, sizeof text,
                  "%zu runs, %.0f game seconds in %.2f s over %d process%s: %.0f game seconds per wall second, %.1f "
                  "runs per second\n",
                  runs.size(), game, wall, jobs, jobs == 1 ? "" : "es", wall > 0 ? game / wall : 0,
                  wall > 0 ? double(runs.size()) / wall : 0);
    out << text;
}

} // namespace

int makeReport(const app::Options& options, std::ostream& out) {
    const app::ReportOptions& r = options.report;
    const auto start = std::chrono::steady_clock::now();
    if (!r.merge.empty()) {
        Plan plan;
        std::vector<PlayedRun> runs;
        if (auto error = gather(r.merge, plan, runs)) {
            std::cerr << "duskvale-sim: " << *error << "\n";
            return 1;
        }
        return writeReport(r.dir, plan, runs, r.compare, out);
    }
    const Plan plan = planOf(options);
    if (r.shards > 0) {
        // A slice: its runs, and the figures of those alone for a look before the merge.
        const auto runs = playRuns(plan, sliceOf(plannedRuns(plan), r.shard, r.shards));
        if (!runs) {
            std::cerr << "duskvale-sim: a run of the slice could not be played\n";
            return 1;
        }
        sayPace(out, *runs, start, 1);
        if (!writeSlice(r.dir, plan, *runs) ||
            !writeText(fs::path(r.dir) / kFiguresFile, write(figuresOf(plan, *runs), true) + "\n")) {
            std::cerr << "duskvale-sim: cannot write the slice into " << r.dir << "\n";
            return 1;
        }
        return 0;
    }
    std::vector<PlayedRun> runs;
    if (r.jobs > 1) {
        if (auto error = playInJobs(options, plan, r.jobs, runs)) {
            std::cerr << "duskvale-sim: " << *error << "\n";
            return 1;
        }
    } else {
        // Through the same lines a slice writes, so that one process's report is a merged one's.
        Slice slice;
        const auto played = playRuns(plan, plannedRuns(plan));
        if (!played) {
            std::cerr << "duskvale-sim: a run could not be played\n";
            return 1;
        }
        writeSlice(r.dir, plan, *played);
        if (auto error = readSlice(r.dir, slice)) {
            std::cerr << "duskvale-sim: " << *error << "\n";
            return 1;
        }
        runs = slice.runs;
    }
    sayPace(out, runs, start, r.jobs);
    return writeReport(r.dir, plan, runs, r.compare, out);
}

} // namespace report
