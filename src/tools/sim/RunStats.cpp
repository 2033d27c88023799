/*
 * Formats run records and session totals as JSON lines or short text, and supplies the figures and
 * the sound listener behind them. The totals are added up afresh from the records at each call,
 * while game time, wall time and peak memory come from the caller. The sound part passes calls
 * along a chain of mixers and reports the one-shots on the way.
 */
#include "tools/sim/RunStats.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace sim {
namespace {

// Fixed decimals keep the text of a figure the same for the same value, without exponents.
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

const char* boolText(bool value) { return value ? "true" : "false"; }

const char* causeOfDeath(const RunRecord& run) { return run.killedByObstacle ? "obstacle" : "health"; }

int totalSouls(const RunRecord& r) { return r.ordinarySouls + r.armouredSouls + r.moneySouls + r.swindlerSouls; }

// The total takes the type the field function returns, so seconds add up as double and distances
// as long long. Without runs it is that type's zero.
template <class F> auto sum(const std::vector<RunRecord>& runs, F field) {
    decltype(field(RunRecord{})) total{};
    for (const RunRecord& r : runs)
        total += field(r);
    return total;
}

} // namespace

// Holds no wall-clock or memory figure, since those differ between two plays of one seed.
std::string runJson(const RunRecord& r) {
    std::ostringstream out;
    out << "{\"run\":" << r.number << ",\"seconds\":" << fixed(r.seconds, 2) << ",\"distance\":" << fixed(r.distance, 0)
        << ",\"score\":" << r.score << ",\"souls\":{\"ordinary\":" << r.ordinarySouls
        << ",\"armoured\":" << r.armouredSouls << ",\"money\":" << r.moneySouls << ",\"swindler\":" << r.swindlerSouls
        << "},\"pickups\":" << r.pickups << ",\"hazardsHit\":{\"obstacles\":" << r.obstaclesHit
        << ",\"jesters\":" << r.jestersHit << ",\"clocks\":" << r.clocksHit << "},\"hazardsBroken\":" << r.hazardsBroken
        << ",\"petActivations\":" << r.petActivations << ",\"buffsUsed\":{\"clearScreen\":" << r.clearScreenUsed
        << ",\"invincibility\":" << r.invincibilityUsed << ",\"doubleSouls\":" << r.doubleSoulsUsed
        << "},\"revived\":" << boolText(r.revived) << ",\"death\":\"" << causeOfDeath(r) << "\"}";
    return out.str();
}

std::string totalsJson(const std::vector<RunRecord>& runs, const RunTotals& t) {
    std::ostringstream out;
    // No wall time gives a rate of 0 instead of a division by zero; 120 game seconds in 0.5 wall
    // seconds give 240.
    const double perWall = t.wallSeconds > 0 ? t.gameSeconds / t.wallSeconds : 0;
    // Each distance loses its fraction before it is added, so 99.7 and 50.6 total 149, whereas a
    // run's own line rounds 99.7 to 100.
    out << "{\"totals\":{\"runs\":" << runs.size()
        << ",\"seconds\":" << fixed(sum(runs, [](const RunRecord& r) { return r.seconds; }), 2)
        << ",\"medianSeconds\":" << fixed(medianSeconds(runs), 2)
        << ",\"distance\":" << sum(runs, [](const RunRecord& r) { return (long long)(r.distance); })
        << ",\"score\":" << sum(runs, [](const RunRecord& r) { return r.score; })
        << ",\"souls\":" << sum(runs, totalSouls)
        << ",\"obstacleDeaths\":" << sum(runs, [](const RunRecord& r) { return r.killedByObstacle ? 1 : 0; })
        << ",\"revives\":" << sum(runs, [](const RunRecord& r) { return r.revived ? 1 : 0; })
        << ",\"gameSeconds\":" << fixed(t.gameSeconds, 2) << ",\"wallSeconds\":" << fixed(t.wallSeconds, 3)
        << ",\"gameSecondsPerWallSecond\":" << fixed(perWall, 1) << ",\"peakRssKiB\":" << t.peakRssKiB << "}}";
    return out.str();
}

std::string runSummary(const RunRecord& r) {
    std::ostringstream out;
    out << "run " << r.number << ": " << fixed(r.seconds, 1) << " s, distance " << fixed(r.distance, 0) << ", score "
        << r.score << ", " << totalSouls(r) << " souls (" << r.armouredSouls + r.moneySouls + r.swindlerSouls
        << " special), " << r.pickups << " pickups, died of " << causeOfDeath(r)
        << (r.revived ? " after a revive" : "");
    return out.str();
}

std::string totalsSummary(const std::vector<RunRecord>& runs, const RunTotals& t) {
    std::ostringstream out;
    const double perWall = t.wallSeconds > 0 ? t.gameSeconds / t.wallSeconds : 0;
    out << runs.size() << " runs, median " << fixed(medianSeconds(runs), 1) << " s; " << fixed(t.gameSeconds, 0)
        << " game seconds in " << fixed(t.wallSeconds, 2) << " s (" << fixed(perWall, 0) << "x)";
    return out.str();
}

double medianSeconds(const std::vector<RunRecord>& runs) {
    if (runs.empty()) return 0;
    std::vector<double> seconds;
    for (const RunRecord& r : runs)
        seconds.push_back(r.seconds);
    // Sorts a copy, so the records keep their order of play.
    std::sort(seconds.begin(), seconds.end());
    const size_t mid = seconds.size() / 2;
    // Four runs of 10, 20, 40 and 80 seconds have mid 2 and give the mean of 20 and 40, which is
    // 30; with three runs mid is 1, the middle one.
    return seconds.size() % 2 ? seconds[mid] : 0.5 * (seconds[mid - 1] + seconds[mid]);
}

long peakRssKiB() {
    std::ifstream status("/proc/self/status");
    // Linux gives the peak on the VmHWM line. The six characters of the label are cut off, and
    // stol skips the blanks and stops before the unit. Where the file cannot be opened the loop
    // does not run, and the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Sounds started here are forwarded without telling the listener, so a count built on it sees
// one-shots only.
void SoundTap::play(uint64_t source, const engine::AudioClip& clip, float volume, bool loop) {
    if (next_) next_->play(source, clip, volume, loop);
}

// The listener comes first and does not depend on a next mixer, so counting works without sound
// output.
void SoundTap::playOneShot(uint64_t source, const engine::AudioClip& clip, float volume) {
    if (listener_) listener_(clip);
    if (next_) next_->playOneShot(source, clip, volume);
}

void SoundTap::stop(uint64_t source) {
    if (next_) next_->stop(source);
}

void SoundTap::setVolume(uint64_t source, float volume) {
    if (next_) next_->setVolume(source, volume);
}

} // namespace sim
