#pragma once
#include "platform/Vec.h"
#include "tools/sim/HeldRunner.h"
#include "tools/sim/RunStats.h"
#include "tools/sim/RunTally.h"
#include "tools/sim/Skill.h"
#include "tools/sim/Steering.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Engine;
class LocalAdvertising;
} // namespace engine

class RunnerController;

namespace sim {

/// The runner's frame, in seconds of real time: it plays at exactly 60 frames a second.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

/// How the autopilot plays.
struct BotSettings {
    /// Take the revive offer (watch the advertisement) or decline it.
    bool revive = true;
    /// Runs to play before it stops pressing try-again; negative: no end.
    int runs = -1;
    /// How well it steers; the default is the unhindered autopilot.
    Skill skill = {};
    /// Seed of the finger's wander (unused at a skill without one).
    uint64_t skillSeed = 0;
};

/// The autopilot: plays runs the way a player does, by touch alone. It holds one finger on the screen
/// and moves it every frame to where the reaper should be, and taps the run's buttons with another
/// finger (start prompt, buffs, pet, revive offer, try-again); it closes advertisements once they have
/// been watched for five seconds. It counts each run through what the game shows and plays.
class Bot {
public:
    /// Puts its sound tap in front of `forwardTo` (none: the sounds end at the tap).
    Bot(engine::Engine& engine, engine::LocalAdvertising& ads, BotSettings settings, engine::AudioBackend* forwardTo);
    /// Lifts its fingers and puts the mixer it found back.
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    /// Looks at the screen and acts: once before every frame.
    void act();
    /// It has played the runs it was asked for.
    bool done() const;
    /// The finished runs, in order.
    const std::vector<RunRecord>& runs() const { return runs_; }
    /// Called with every run as it ends.
    std::function<void(const RunRecord&)> onRunEnd;

private:
    /// The screen of buttons that is up when the run does not move.
    enum class Screen { None, Prompt, Offer, Results };

    bool mayTap(Screen screen);
    void answered(bool tapped);
    void observeLastFrame();
    void onSound(const engine::AudioClip& clip);
    bool watchAdvertisement();
    static bool shows(const std::vector<engine::Button*>& buttons, std::string_view operation);
    bool tap(std::string_view operation);
    void releaseTap();
    void steer(const RunnerController& controller);
    void spend(const RunnerController& controller, const SteeringPlan& plan);
    void holdFinger(engine::Vec2 world);
    void liftFinger();
    void beginRun();
    void finishRun(const RunnerController& controller);
    const std::vector<Drifter>& drifters();
    SteeringView view(const engine::GameObject& reaper) const;

    engine::Engine& engine_;
    engine::LocalAdvertising& ads_;
    BotSettings settings_;
    engine::AudioBackend* previousMixer_;
    SoundTap tap_;
    std::vector<RunRecord> runs_;
    HeldRunner runner_{engine_};

    // The tap in flight: down this frame, up the next.
    bool tapDown_ = false;
    Screen screen_ = Screen::None;
    long long answeredAt_ = -1;
    bool justReleased_ = false;
    engine::Vec2 tapAt_;
    // The steering finger.
    engine::Vec2 fingerAt_;
    /// This frame's drifting objects, and what the autopilot makes of them; kept between frames so
    /// that their storage is reused.
    std::vector<engine::GameObject*> drifting_;
    std::vector<Drifter> drifters_;
    /// The hazards of the last frame and this one, by creation order, with their kinds: a hazard's
    /// kind takes a search of its components, which is made once in its life rather than every frame.
    struct HazardSeen {
        uint64_t serial;
        DrifterKind kind;
    };
    std::vector<HazardSeen> hazardsSeen_, hazardsNow_;
    SteeringPlanner planner_;
    SkillFilter skill_;
    float targetY_ = 0;
    float homeX_ = 0;
    bool needsHome_ = true;

    // The run being counted.
    bool runOpen_ = false;
    RunTally tally_;
    int petCheckIn_ = 0;
    float chargeBeforePet_ = 0;
};

} // namespace sim
