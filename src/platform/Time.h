#pragma once

namespace engine {

class Engine;
class TestReset;

/// Class-wide clock of the app. The engine advances it; game code reads it and sets the time scale.
/// Everything but the time scale is a read-only view: only the engine's frame writes the clock.
class Time {
    // The clock itself, written by the frame; the public names below are views of it.
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float smoothDeltaTime_ = 0.0f;
    static inline double time_ = 0.0;
    static inline double realTime_ = 0.0;
    static inline long long frameCount_ = 0;
    static inline long long stepCount_ = 0;

public:
    /// Multiplies every frame's duration: 1 normal, 0 paused. Physics steps, routine waits and
    /// scheduled operations follow scaled time; per-frame callbacks and input go on at 0.
    /// The one value game code writes (pause, a clock's speed-up, a pet's slow time).
    static inline float timeScale = 1.0f;
    /// Length of one physics step in scaled seconds.
    static constexpr float fixedDeltaTime = 0.02f;
    /// Scaled duration of the current frame (fixedDeltaTime inside a physics step).
    static inline const float& deltaTime = deltaTime_;
    /// Real duration of the current frame.
    static inline const float& unscaledDeltaTime = unscaledDeltaTime_;
    /// Scaled frame duration averaged over the last frames.
    static inline const float& smoothDeltaTime = smoothDeltaTime_;
    /// Scaled seconds since the app started: the clock of routine waits.
    static inline const double& time = time_;
    /// Real seconds since the app started.
    static inline const double& realTime = realTime_;
    /// Frames run since the app started.
    static inline const long long& frameCount = frameCount_;
    /// Physics steps run since the app started.
    static inline const long long& stepCount = stepCount_;

private:
    friend class Engine;
    friend class TestReset;

    /// Back to the state of a freshly started app.
    static void reset() {
        timeScale = 1.0f;
        deltaTime_ = unscaledDeltaTime_ = smoothDeltaTime_ = 0.0f;
        time_ = realTime_ = 0.0;
        frameCount_ = stepCount_ = 0;
    }
};

} // namespace engine
