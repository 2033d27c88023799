#pragma once
#include <cstdint>

namespace engine {

class TestReset;

/// The app's one random generator (PCG32), seedable so that a seed replays a run exactly.
class Random {
public:
    /// Restarts the sequence.
    static void seed(uint64_t seed);
    /// A uniform integer from [min, max); min when the range is empty.
    static int range(int min, int max);
    /// A uniform float from [min, max].
    static float range(float min, float max);
    /// A uniform float from [0, 1].
    static float value();

private:
    friend class TestReset;

    static constexpr uint64_t kStartState = 0x853c49e6748fea9bULL;
    static constexpr uint64_t kStartInc = 0xda3e39cb94b95bdbULL;

    static uint32_t next();
    /// Back to the sequence of an app that never seeded.
    static void restart() {
        state_ = kStartState;
        inc_ = kStartInc;
    }
    static inline uint64_t state_ = kStartState;
    static inline uint64_t inc_ = kStartInc;
};

} // namespace engine
