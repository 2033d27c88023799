#include "tools/sim/report/PlayRuns.h"

#include "app/App.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "run/RunnerController.h"
#include "tools/sim/AppDriver.h"
#include "tools/sim/BotSession.h"

#include <sys/wait.h>
#include <unistd.h>

namespace report {
namespace {

/// The finger's wander draws from a sequence of its own, apart from the game's.
constexpr uint64_t kWanderSalt = 0x5ca1ab1e0ddba11ULL;

/// Frames after the limit within which a run must have ended; past them it is taken as it stands.
constexpr long long kEndingFrames = 60 * 600;

/// A run cut off as it stands, when even an empty health bar did not end it.
sim::RunRecord standing() {
    sim::RunRecord record;
    record.distance = RunnerController::distance;
    record.score = RunnerController::Score;
    return record;
}

PlayedRun playRun(const Plan& plan, const PlannedRun& run) {
    // Every run logs the missing save file of a new player; a thousand such lines tell nobody anything.
    engine::Log::clear();
    engine::Random::seed(run.seed);
    app::App app;
    sim::AppDriver driver(app);
    app::BotOptions options;
    options.runs = 1;
    options.revive = plan.revive;
    options.buffs = plan.buffs;
    options.pet = run.pet;
    options.scythe = run.scythe;
    options.theme = run.theme;
    options.skills = {run.skill};
    options.skillSeed = run.seed ^ kWanderSalt;
    sim::Bot& bot = sim::startBotRuns(driver, options, nullptr);
    const long long limit = 60LL * plan.limitSeconds;
    long long frame = 0;
    for (; !bot.done() && frame < limit + kEndingFrames; ++frame) {
        // Past the limit the run ends the way it ends by itself, so that it is paid and counted as any other.
        if (frame >= limit && RunnerController::start && !RunnerController::PlayerDead) RunnerController::health = 0;
        app.frame(sim::kFrameSeconds);
    }
    PlayedRun played{run, bot.done() ? bot.runs().front() : standing(), frame >= limit};
    played.record.number = run.index + 1;
    driver.setBot(nullptr);
    return played;
}

/// The run played in a child process, which leaves no trace in this one: a second app in one process
/// inherits class-wide state that the first left behind, and its run then differs from the same run
/// played first. The child hands back the run's line.
std::optional<PlayedRun> playApart(const Plan& plan, const PlannedRun& run) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string line = runLine(playRun(plan, run));
        for (size_t sent = 0; sent < line.size();) {
            const ssize_t n = ::write(ends[1], line.data() + sent, line.size() - sent);
            if (n <= 0) _exit(1);
            sent += size_t(n);
        }
        _exit(0);
    }
    close(ends[1]);
    std::string line;
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        line.append(buffer, size_t(n));
    close(ends[0]);
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto json = parse(line);
    return json ? runOf(*json) : std::nullopt;
}

} // namespace

std::optional<std::vector<PlayedRun>> playRuns(const Plan& plan, const std::vector<PlannedRun>& runs) {
    engine::Log::setQuiet(true);
    std::vector<PlayedRun> played;
    for (const PlannedRun& run : runs) {
        auto one = playApart(plan, run);
        if (!one) break;
        played.push_back(*one);
    }
    engine::Log::setQuiet(false);
    if (played.size() != runs.size()) return std::nullopt;
    return played;
}

} // namespace report
