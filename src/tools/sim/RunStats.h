#pragma once
#include "platform/Audio.h"

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace sim {

/// What one run came to, counted through what the game shows and plays.
struct RunRecord {
    int number = 0;
    /// Game seconds (scaled) during which the run moved.
    double seconds = 0;
    float distance = 0;
    int score = 0;
    int ordinarySouls = 0, armouredSouls = 0, moneySouls = 0, swindlerSouls = 0;
    int pickups = 0;
    int obstaclesHit = 0, jestersHit = 0, clocksHit = 0;
    int hazardsBroken = 0;
    int petActivations = 0;
    int clearScreenUsed = 0, invincibilityUsed = 0, doubleSoulsUsed = 0;
    bool revived = false;
    /// The last life ended by an obstacle rather than by empty health.
    bool killedByObstacle = false;
    /// Objects of the app when the run began (the leak check of the benchmark).
    size_t objectsAtStart = 0;
};

/// Totals over the runs, with the wall-clock figures that per-run lines leave out.
struct RunTotals {
    double gameSeconds = 0;
    double wallSeconds = 0;
    long peakRssKiB = 0;
};

/// The one JSON line of a run: the same for the same seed, so two plays can be compared line by line.
std::string runJson(const RunRecord& run);
/// The totals line, the only one with wall-clock figures.
std::string totalsJson(const std::vector<RunRecord>& runs, const RunTotals& totals);
/// A short line a reader takes in at a glance.
std::string runSummary(const RunRecord& run);
/// The totals for a reader.
std::string totalsSummary(const std::vector<RunRecord>& runs, const RunTotals& totals);
/// The median of the runs' moving seconds (0 without runs).
double medianSeconds(const std::vector<RunRecord>& runs);
/// The process's peak resident set so far, in KiB (0 where unknown).
long peakRssKiB();

/// A mixer that hands every one-shot to a listener and then forwards everything to the mixer it sits
/// in front of (none: the sounds end here, as in the headless runner, which has no mixer).
class SoundTap final : public engine::AudioBackend {
public:
    using Listener = std::function<void(const engine::AudioClip&)>;

    SoundTap(engine::AudioBackend* next, Listener listener) : next_(next), listener_(std::move(listener)) {}

    void play(uint64_t source, const engine::AudioClip& clip, float volume, bool loop) override;
    void playOneShot(uint64_t source, const engine::AudioClip& clip, float volume) override;
    void stop(uint64_t source) override;
    void setVolume(uint64_t source, float volume) override;

private:
    engine::AudioBackend* next_;
    Listener listener_;
};

} // namespace sim
