#pragma once

namespace engine {

/// Class-wide clock of the app. The engine advances it; game code reads it and sets the time scale.
class Time {
public:
    /// Multiplies every frame's duration: 1 normal, 0 paused. Physics steps, routine waits and
    /// scheduled operations follow scaled time; per-frame callbacks and input go on at 0.
    static inline float timeScale = 1.0f;
    /// Length of one physics step in scaled seconds.
    static constexpr float fixedDeltaTime = 0.02f;
    /// Scaled duration of the current frame (fixedDeltaTime inside a physics step).
    static inline float deltaTime = 0.0f;
    /// Real duration of the current frame.
    static inline float unscaledDeltaTime = 0.0f;
    /// Scaled frame duration averaged over the last frames.
    static inline float smoothDeltaTime = 0.0f;
    /// Scaled seconds since the app started: the clock of routine waits.
    static inline double time = 0.0;
    /// Real seconds since the app started.
    static inline double realTime = 0.0;
    /// Frames run since the app started.
    static inline long long frameCount = 0;
    /// Physics steps run since the app started.
    static inline long long stepCount = 0;

    /// Back to the state of a freshly started app.
    static void reset() {
        timeScale = 1.0f;
        deltaTime = unscaledDeltaTime = smoothDeltaTime = 0.0f;
        time = realTime = 0.0;
        frameCount = stepCount = 0;
    }
};

} // namespace engine
